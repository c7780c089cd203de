/*
 * Runs the whole game through a driver and gives tests the means to wait, tap, read the screen and
 * look at events. Waiting goes through RunUntil or the driver's own wait; when time runs out,
 * Stall throws with a picture of the situation. Events are moved from the driver into a list that
 * outlives it, so those of several runs add up until a test takes them. The destructor ends the
 * game and fails the test for log messages above plain level that nobody took.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Application.h"
#include "engine/core/Resources.h"
#include "engine/input/HitTester.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Text* TextOn(const Node& node) {
    const auto* text = dynamic_cast<Text*>(node.InRole(Role::Graphic));
    // A disabled text counts as none.
    return text && text->IsEnabled() ? text : nullptr;
}

}  // namespace

GameTest::GameTest() {
    options.dataFolder = data.Path();
    options.seed = 1;
    options.clock = MakeDate(2027, 1, 31) + std::chrono::hours(10);
    options.locale = "en_US";
}

GameTest::~GameTest() {
    Quit();
    // Equal messages are counted together, so a complaint that repeats in many frames gives one
    // failure with its number.
    std::map<std::string, int> complaints;
    for (const drive::GameEvent& event : TakeEvents("log")) {
        const std::string& level = event.details.at("level");
        // Analytics lines and the settings panel's measurements are written at error level without being errors.
        const auto starts = [&](const char* prefix) { return event.name.starts_with(prefix); };
        const bool routine =
            std::ranges::any_of(std::array{"[FirebaseLog]", "UIBannerAdHeight:", "offsetBottom:"}, starts);
        if (level != "log" && !routine) ++complaints[level + ": " + event.name];
    }
    for (const auto& [message, count] : complaints) ADD_FAILURE() << message << " (" << count << "x)";
}

void GameTest::Launch() {
    // The earlier run has to end before a new driver opens the same data folder.
    Quit();
    driver_ = std::make_unique<drive::Driver>(options, [this] {
        files::SetSyncEnabled(false);
        resources::AddFolder(assets.Path());
        // The test's hook runs last, when the extra assets folder is already known.
        if (beforeBoot) beforeBoot();
    });
}

void GameTest::Start() {
    Launch();
    RunUntil([] { return !State().empty(); }, kPatience, "the game's scene");
}

void GameTest::Quit() {
    if (!driver_) return;
    // The texts can be checked only while the game still has its scene.
    if (driver_->IsRunning()) CheckTexts();
    driver_->Quit();
    // Must come between the driver's Quit and its reset: events from the shutdown are included,
    // and the driver is still there to hand them over.
    CollectEvents();
    driver_.reset();
}

void GameTest::Kill() {
    // Killed once the disk has caught up with the last frame; CrashTest kills the program at any moment.
    files::Flush();
    const TempFolder before;
    // Quit below may save more, which a killed game could not. The folder is therefore copied now
    // and put back afterwards, and whatever the shutdown wrote is lost.
    fs::copy(options.dataFolder, before.Path(), fs::copy_options::recursive);
    Quit();
    fs::remove_all(options.dataFolder);
    fs::copy(before.Path(), options.dataFolder, fs::copy_options::recursive);
}

void GameTest::Restart() {
    Quit();
    Start();
}

void GameTest::RestartAfterKill() {
    Kill();
    Start();
}

void GameTest::EditPrefs(const std::function<void()>& edit) const {
    // Preferences are opened here without a driver, which would collide with a running game.
    if (driver_) throw std::logic_error("The game is running: use Prefs directly");
    Application::SetDataFolder(options.dataFolder);
    files::SetSyncEnabled(false);
    edit();
    // Ends the short session, so that a later launch starts afresh from the edited files.
    Application::Shutdown();
}

drive::Driver& GameTest::Game() const {
    if (!driver_) throw std::logic_error("The game is not running");
    return *driver_;
}

void GameTest::StepSeconds(float seconds) const {
    Step(static_cast<int>(std::lround(seconds * drive::Driver::kFramesPerSecond)));
}

void GameTest::RunUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // Stall throws, so the text check is reached only when the condition was met.
    if (!Game().RunUntil(condition, seconds)) Stall(what);
    CheckTexts();
}

void GameTest::AwaitState(std::string_view state, float seconds) {
    RunUntil([&] { return State() == state; }, seconds, Format("the state {0}", state));
}

void GameTest::AwaitShown(std::string_view name, float seconds) {
    RunUntil([&] { return IsShown(name); }, seconds, name);
}

void GameTest::AwaitGone(std::string_view name, float seconds) {
    RunUntil([&] { return !IsShown(name); }, seconds, Format("{0} to go", name));
}

Vec2 GameTest::AwaitTappable(std::string_view name, float seconds) {
    const std::optional<Vec2> pixel = Game().AwaitTappable(name, seconds);
    if (!pixel) Stall(Format("{0} to be tappable", name));
    CheckTexts();
    return *pixel;
}

void GameTest::Tap(std::string_view name, float seconds) {
    Game().Tap(AwaitTappable(name, seconds));
}

void GameTest::Tap(NodeRef node, float seconds) {
    std::optional<Vec2> pixel;
    // Keeps the pixel found by the successful check, so the tap goes exactly where the node was
    // found tappable.
    const auto isTappable = [&] { return (pixel = HitTester().TapPixel(*node)).has_value(); };
    RunUntil(isTappable, seconds, Format("{0} to be tappable", node->Path()));
    Game().Tap(*pixel);
}

void GameTest::Drag(std::string_view name, Vec2 offset) {
    const Vec2 from = AwaitTappable(name);
    Game().Drag(from, from + offset);
}

void GameTest::WatchVideo() {
    // Waiting for it to appear comes first, since a video that has not begun yet would already
    // count as gone.
    AwaitShown("AdvertVideo");
    AwaitGone("AdvertVideo");
    Step();
}

Handle<Node> GameTest::Find(std::string_view name) {
    const std::vector<Handle<Node>> nodes = drive::FindNodes(name);
    if (nodes.empty()) throw std::runtime_error(Format("No active node is called {0}", name));
    // If several active nodes share the name, the first one is taken.
    return nodes.front();
}

drive::NodeInfo GameTest::Seen(std::string_view name) {
    const Handle<Node> node = Find(name);
    for (drive::NodeInfo& info : drive::ListNodes()) {
        if (info.node == node) return info;
    }
    throw std::runtime_error(Format("{0} is not in the list of nodes", name));
}

Vec2 GameTest::CentreOf(std::string_view name) {
    const Rect rect = Seen(name).rect;
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

std::string GameTest::TextOf(std::string_view name) {
    const Handle<Node> node = Find(name);
    const Text* text = TextOn(*node);
    // The node's own text wins, and otherwise the first one met below it, because a text once
    // found is not replaced.
    drive::VisitActive(*node, [&](const Node& below) { text = text ? text : TextOn(below); });
    if (!text) throw std::runtime_error(Format("{0} shows no text", name));
    return text->Get();
}

std::vector<std::string> GameTest::OverflowingTexts() {
    std::vector<std::string> paths;
    for (const drive::NodeInfo& info : drive::ListNodes()) {
        // Invisible texts are left out.
        if (info.overflow && info.alpha > 0) paths.push_back(info.path);
    }
    return paths;
}

void GameTest::Shot(std::string_view name) {
    const char* folder = std::getenv("SPADES_SHOTS");
    // Without the environment variable no picture is written, and the call does nothing.
    if (!folder) return;
    fs::create_directories(folder);
    drive::Driver::Shot(fs::path(folder) / Format("{0}.png", name));
}

std::vector<drive::GameEvent> GameTest::TakeEvents(std::string_view kind) {
    CollectEvents();
    const auto isWanted = [&](const drive::GameEvent& event) { return event.kind == kind; };
    std::vector<drive::GameEvent> events;
    std::ranges::copy_if(events_, std::back_inserter(events), isWanted);
    // Events of other kinds stay in the list for a later call.
    std::erase_if(events_, isWanted);
    return events;
}

std::vector<std::string> GameTest::TakeNames(std::string_view kind) {
    std::vector<std::string> names;
    for (drive::GameEvent& event : TakeEvents(kind)) names.push_back(std::move(event.name));
    return names;
}

int GameTest::TakeLog(std::string_view text) {
    // What the disk has to say comes once it has caught up.
    files::Flush();
    CollectEvents();
    return static_cast<int>(std::erase_if(events_, [&](const drive::GameEvent& event) {
        return event.kind == "log" && event.name.find(text) != std::string::npos;
    }));
}

void GameTest::CollectEvents() {
    // After the driver is gone this does nothing, and the events gathered before remain available.
    if (driver_) std::ranges::move(driver_->TakeEvents(), std::back_inserter(events_));
}

void GameTest::Stall(std::string_view what) const {
    // The picture is taken before the throw, while the stalled screen is still up.
    Shot("stall");
    std::vector<std::string> tappable;
    for (const drive::NodeInfo& info : drive::ListNodes(drive::Listing::Tappable))
        tappable.push_back(info.node->Name());
    throw std::runtime_error(Format("Stalled at frame {0} waiting for {1}. State: {2}. Back stack: {3}. Tappable: {4}",
                                    Time::Frame(), what, State(), Join(BackStack(), " "), Join(tappable, " ")));
}

void GameTest::CheckTexts() {
    drive::VisitActive(scene::Root(), [](const Node& node) {
        const Text* text = TextOn(node);
        // Adds a failure without ending the test, so one pass names each active text that contains
        // the phrase.
        if (text && text->Get().find("Not Found") != std::string::npos) ADD_FAILURE() << "No text for " << node.Path();
    });
}

}  // namespace test
