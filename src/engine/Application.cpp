/*
 * Drives one run of the engine: the host calls RunFrame for each frame and Shutdown at the end.
 * State lives in a per-run record that the static methods share. Quit and Fail only set flags
 * there; the host learns of them through WantsToQuit or the exception that ends the frame. Focus
 * is derived from two conditions, the host's own focus and not being covered, and both setters go
 * through ChangeFocus.
 */
#include "engine/Application.h"

#include <stdexcept>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

struct Run {
    std::filesystem::path dataFolder;
    Event<> quitting;
    bool wantsToQuit = false;
    std::string failure;
    bool hostHasFocus = true;
    bool covered = false;
};

// The condition is a reference to one of the two flags in Run. Components are told only if the
// combined answer changes: covering a game whose host already lacks focus goes from false to false
// and sends nothing.
void ChangeFocus(bool& condition, bool value) {
    const files::Transaction saveTogether;
    const bool hadFocus = Application::HasFocus();
    condition = value;
    if (Application::HasFocus() != hadFocus) Lifecycle::SendFocus(!hadFocus);
}

void BeginFrame(float realSeconds) {
    // The scale is zero only while Time starts the frame, so covered frames add no game time. It
    // is put back at once, so that game code keeps the scale it set.
    const float scale = Time::Scale();
    if (PerRun<Run>().covered) Time::SetScale(0);
    Time::BeginFrame(realSeconds);
    Time::SetScale(scale);
}

}  // namespace

void Application::RunFrame(float realSeconds) {
    const files::Transaction saveTogether;
    BeginFrame(realSeconds);
    scene::FinishPendingLoad();
    Input::Dispatch();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    routines::Update();
    tween::Update();
    // Whatever came to life in this frame starts before it is first drawn.
    Lifecycle::RunStarts();
    Lifecycle::RunDestruction();
    Layout::UpdateAll();
    routines::FinishFrame();
    Prefs::SaveIfChanged();
    // Thrown at the very end, after the preferences are saved. An empty reason does not throw, so
    // Fail with an empty string acts like Quit.
    if (std::string& failure = PerRun<Run>().failure; !failure.empty()) throw std::runtime_error(failure);
}

void Application::Shutdown() {
    {
        const files::Transaction saveTogether;
        Quitting()();
        // Repeated until the root is empty, because code that runs during destruction may add new
        // nodes.
        while (scene::Root().ChildCount() > 0) {
            for (const auto& node : scene::Root().Children()) node->Destroy();
            Lifecycle::RunDestruction();
        }
        tween::DropAll();
        // Comes after Quitting and the destruction, so that preferences changed there are still
        // saved.
        Prefs::Save();
    }
    // The last chance for what a full disk has held back.
    files::Commit();
    files::Flush();
    console::Reset();
    detail::EndRun();
}

void Application::Quit() {
    PerRun<Run>().wantsToQuit = true;
}

void Application::Fail(std::string reason) {
    PerRun<Run>().wantsToQuit = true;
    PerRun<Run>().failure = std::move(reason);
}

bool Application::WantsToQuit() {
    return PerRun<Run>().wantsToQuit;
}

Event<>& Application::Quitting() {
    return PerRun<Run>().quitting;
}

bool Application::HasFocus() {
    return PerRun<Run>().hostHasFocus && !PerRun<Run>().covered;
}

void Application::SetFocus(bool focused) {
    if (!focused) Input::PostCancel();
    ChangeFocus(PerRun<Run>().hostHasFocus, focused);
}

void Application::SetCovered(bool covered) {
    if (covered) Input::PostCancel();
    ChangeFocus(PerRun<Run>().covered, covered);
}

const std::filesystem::path& Application::DataFolder() {
    return PerRun<Run>().dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    PerRun<Run>().dataFolder = std::move(folder);
}

}  // namespace engine
