/*
 * Holds the current scene of a run and switches it. Templates become nodes through
 * TemplateInstance, which builds them completely before any creation callback runs. A switch is
 * made at once by Load, or left by LoadAsync for FinishPendingLoad to carry out. A separate
 * revision counter tells whether the picture has changed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Markup.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TemplateInstance.h"

namespace engine {
namespace {

struct World {
    World() { root->SetSizeDelta({Screen::kReferenceWidth, Screen::kReferenceHeight}); }

    std::unique_ptr<Node> root = Lifecycle::MakeRoot();
    std::string sceneName;
    std::string pendingName;
    std::shared_ptr<SceneLoad> pending;
};

// Kept apart from World, whose constructor sets the root's size and may thereby reach MarkChanged
// before World is complete.
struct Changes {
    std::uint64_t revision = 1;
};

Handle<Node> InstantiateOne(const MarkupElement& root, NodeRef parent) {
    TemplateInstance instance({&root, 1}, parent);
    instance.Create();
    return instance.Roots().front();
}

}  // namespace

Handle<Node> Instantiate(std::string_view path, NodeRef parent) {
    return InstantiateOne(LoadMarkup(path), parent);
}

Handle<Node> InstantiateText(std::string_view xml, NodeRef parent) {
    return InstantiateOne(ParseMarkup(xml, "text"), parent);
}

bool TemplateExists(std::string_view path) {
    return resources::Find(path, ".xml").has_value();
}

Node& scene::Root() {
    return *PerRun<World>().root;
}

void scene::Load(std::string_view name) {
    // A copy taken before the new nodes join the same root, so the loop below destroys only the
    // old ones.
    const auto oldNodes = Root().Children();
    // Built first, so that a broken scene leaves the present one alone.
    TemplateInstance instance(LoadMarkup(Format("Scenes/{0}", name)).children, nullptr);
    for (const auto& node : oldNodes) {
        if (!node->IsPersistent()) node->Destroy();
    }
    Lifecycle::RunDestruction();
    // Set before Create, so that creation callbacks already see the new name.
    PerRun<World>().sceneName = name;
    instance.Create();
}

std::shared_ptr<SceneLoad> scene::LoadAsync(std::string name) {
    // A second request before the first is carried out takes its place.
    PerRun<World>().pendingName = std::move(name);
    return PerRun<World>().pending = std::make_shared<SceneLoad>();
}

void scene::FinishPendingLoad() {
    World& world = PerRun<World>();
    if (!world.pending || !world.pending->allowActivation) return;
    // Taken out before loading, so that a LoadAsync called from a creation callback stays pending
    // for the next call.
    const std::shared_ptr<SceneLoad> load = std::move(world.pending);
    try {
        Load(world.pendingName);
        load->isDone = true;
    } catch (const std::exception& error) {
        // isDone stays false here, so whoever waits must look at failure too.
        load->failure = error.what();
        console::Write(LogLevel::Exception, load->failure);
    }
}

const std::string& scene::Name() {
    return PerRun<World>().sceneName;
}

Handle<Node> scene::FindWithTag(std::string_view tag) {
    Handle<Node> found;
    Root().Visit([&](Node& node) {
        // The walk goes on after a match; testing found keeps the first one.
        if (!found && node.Tag() == tag && node.IsActiveInScene()) found = node;
    });
    return found;
}

void scene::MarkChanged() {
    ++PerRun<Changes>().revision;
}

std::uint64_t scene::Revision() {
    return PerRun<Changes>().revision;
}

}  // namespace engine
