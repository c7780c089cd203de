#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Calls the components' callbacks at the right moments. For the engine alone.
class Lifecycle {
public:
    static std::unique_ptr<Node> MakeRoot();

    // A component is attached, loaded if it comes from a template, and created.
    static Component& Attach(Node& node, std::unique_ptr<Component> component);
    static void Load(Component& component, const Fields& fields);
    static void Create(const std::vector<Handle<Component>>& components);
    // Takes back a node whose components were never created.
    static void Discard(Node& node);

    // After a change of the node's own flag or of its parent.
    static void RefreshActive(Node& node);
    // After a change of anything that IsLive depends on.
    static void RefreshLive(Component& component);

    static void RunStarts();
    static void RunUpdates();
    static void SendFocus(bool focused);

    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    static void RunDestruction();

private:
    static void PropagateActive(Node& node, std::vector<Handle<Component>>& affected);
    static void Retire(Component& component);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
};

}  // namespace engine
