#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Markup.h"
#include "engine/scene/Node.h"

namespace engine {

// One copy of a template while it is being made.
class TemplateInstance {
public:
    // A handler named in the template, found once every component has exposed its own.
    struct Binding {
        const MarkupElement* element = nullptr;
        Node* node = nullptr;
        std::string name;
        std::optional<float> argument;
        Handle<Component> receiver;
    };

    // Builds and loads the nodes. After a fault it throws AssetError and leaves none behind.
    TemplateInstance(std::span<const MarkupElement> roots, NodeRef parent);

    // Runs the components' creation callbacks.
    void Create();
    const std::vector<Handle<Node>>& Roots() const { return roots_; }

    // For Fields.
    void MarkRead(const void* attributeOrElement) { read_.push_back(attributeOrElement); }
    void Bind(std::shared_ptr<Binding> binding) { bindings_.push_back(std::move(binding)); }
    // Searches outwards from a node; null when the template has no such node.
    Node* FindNode(Node& from, std::string_view reference) const;

private:
    void Build(const MarkupElement& element, Node& node);
    void ReadLayout(const MarkupElement& element, Node& node);
    void RejectUnread(const MarkupElement& element, bool withChildren) const;
    static void Resolve(Binding& binding);

    std::vector<Handle<Node>> roots_;
    std::vector<Handle<Component>> components_;
    std::vector<const MarkupElement*> elements_;  // of components_
    std::vector<std::shared_ptr<Binding>> bindings_;
    std::vector<const void*> read_;
};

}  // namespace engine
