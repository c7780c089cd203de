#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// The progress of a scene switch.
struct SceneLoad {
    bool isDone = false;
    // While false, the switch waits.
    bool allowActivation = true;
    // What was logged when the switch failed.
    std::string failure;
};

// Makes a copy of the template at a resource path as the last child of the parent (or of the scene's root).
// Throws AssetError, leaving nothing behind, when it is missing or broken.
Handle<Node> Instantiate(std::string_view path, NodeRef parent = nullptr);
// The same from template text.
Handle<Node> InstantiateText(std::string_view xml, NodeRef parent = nullptr);
bool TemplateExists(std::string_view path);

namespace scene {

// As large as the screen; everything hangs below it.
Node& Root();

// Replaces every root child that is not persistent by the <Node>s of the <Scene> in "Scenes/<name>".
// Only between frames; from a callback use LoadAsync.
void Load(std::string_view name);
// The same at the start of a later frame. A failure is logged, and the present scene stays.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);
// For the frame loop.
void FinishPendingLoad();
// Empty before the first load.
const std::string& Name();

// The first active node with that tag, or an empty handle.
Handle<Node> FindWithTag(std::string_view tag);

// The components of a kind on active nodes.
template <class T>
std::vector<Handle<T>> FindAll() {
    auto all = Root().GetAllInChildren<T>();
    std::erase_if(all, [](const Handle<T>& found) { return !found->GetNode().IsActiveInScene(); });
    return all;
}

// Whatever changes the picture calls MarkChanged; a frame with the revision of the last one need not be drawn.
void MarkChanged();
std::uint64_t Revision();

}  // namespace scene
}  // namespace engine
