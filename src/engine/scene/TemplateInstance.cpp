/*
 * Turns markup into nodes with components in separate passes: build the tree, load the components'
 * fields, then resolve handler names. References can therefore point to parts that come later in
 * the markup. While fields are read, the addresses of the attributes and elements used are noted,
 * and whatever was not used is reported as a fault. Creation callbacks wait for Create, which the
 * owner calls after the constructor has succeeded.
 */
#include "engine/scene/TemplateInstance.h"

#include <map>

#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    // Made on first use, so that components can register during static initialisation, whatever
    // the order of the source files.
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

// Minimum x and y, maximum x and y.
Vec4 ReadAnchors(const Fields& fields) {
    static const std::map<std::string, Vec4, std::less<>> kNamed{
        {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"top", {0.5f, 1, 0.5f, 1}},
        {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}},
        {"right", {1, 0.5f, 1, 0.5f}},        {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},          {"bottom-left", {0, 0, 0, 0}},
        {"bottom-right", {1, 0, 1, 0}},       {"stretch", {0, 0, 1, 1}},
        {"stretch-top", {0, 1, 1, 1}},        {"stretch-bottom", {0, 0, 1, 0}},
        {"stretch-left", {0, 0, 0, 1}},       {"stretch-right", {1, 0, 1, 1}},
        {"stretch-x", {0, 0.5f, 1, 0.5f}},    {"stretch-y", {0.5f, 0, 0.5f, 1}},
    };
    const auto text = fields.Value<std::string>("anchor", "center");
    if (const auto named = kNamed.find(text); named != kNamed.end()) return named->second;
    // Four numbers give both corners. Anything else that is not a known name is read as one point,
    // used for both: "0.5 1" means the same as "top".
    if (Words(text).size() == 4) return fields.Value("anchor", Vec4());
    const Vec2 point = fields.Value("anchor", Vec2());
    return {point, point};
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // The first registration of a name stays; a second one changes nothing and gives false.
    return Factories().emplace(name, factory).second;
}

TemplateInstance::TemplateInstance(std::span<const MarkupElement> roots, NodeRef parent) {
    try {
        for (const MarkupElement& root : roots) {
            if (root.tag != "Node") root.Fail("expected a <Node>");
            // The root enters roots_ before it is filled, so that the catch block can discard it
            // half built, and FindNode can tell where the copy ends.
            Build(root, *roots_.emplace_back(Node::Create("", parent)));
        }
        for (std::size_t i = 0; i < components_.size(); ++i) {
            // Marks are kept for one component at a time, or one component's reads could excuse
            // another's leftovers.
            read_.clear();
            Lifecycle::Load(*components_[i], Fields(*elements_[i], components_[i]->GetNode(), *this));
            RejectUnread(*elements_[i], true);
        }
        // Last, because a handler may belong to a component that is loaded after the one naming
        // it.
        for (const auto& binding : bindings_) Resolve(*binding);
    } catch (...) {
        for (const auto& root : roots_) Lifecycle::Discard(*root);
        throw;
    }
}

void TemplateInstance::Create() {
    Lifecycle::Create(components_);
}

void TemplateInstance::Build(const MarkupElement& element, Node& node) {
    ReadLayout(element, node);
    // Child nodes come first, so components_ lists the components of children before those of
    // their parent, and loading follows that order. If A holds X and a child B holding Y, the
    // order is Y, X.
    for (const MarkupElement& child : element.children) {
        if (child.tag == "Node") Build(child, *Node::Create("", node));
    }
    for (const MarkupElement& child : element.children) {
        if (child.tag == "Node") continue;
        const auto factory = Factories().find(child.tag);
        if (factory == Factories().end()) child.Fail(Format("unknown component <{0}>", child.tag));
        const bool hadGraphic = node.InRole(Role::Graphic) != nullptr;
        Component& component = Lifecycle::Attach(node, factory->second());
        // Compares the role before and after attaching: it is a fault if a graphic was there and
        // the new component now fills the role.
        if (hadGraphic && node.InRole(Role::Graphic) == &component) child.Fail("a node can hold only one graphic");
        components_.emplace_back(component);
        // Entries match components_ by index, and point into the markup, which must outlive the
        // constructor.
        elements_.push_back(&child);
    }
}

void TemplateInstance::ReadLayout(const MarkupElement& element, Node& node) {
    read_.clear();
    const Fields fields(element, node, *this);
    node.SetName(fields.Value<std::string>("name", ""));
    node.SetTag(fields.Value<std::string>("tag", ""));
    node.SetActive(fields.Value("active", true));

    const Vec4 anchors = ReadAnchors(fields);
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    // Must precede the inset, since SetOffsets computes the position from the pivot.
    node.SetPivot(fields.Value("pivot", node.Pivot()));
    // An inset replaces "pos" and "size". Neither is read in this branch, so giving one as well is
    // rejected below.
    if (fields.Has("inset")) {
        const Vec4 inset = fields.Value("inset", Vec4());
        // Left, bottom, right and top, counted inwards, hence the signs. "10 20 30 40" stretched
        // over 1080x1920 gives 1040x1860.
        node.SetOffsets({inset.x, inset.y}, {-inset.z, -inset.w});
    } else {
        node.SetAnchoredPosition(fields.Value("pos", Vec2(0)));
        node.SetSizeDelta(fields.Value("size", Vec2(0)));
    }

    node.SetScale({fields.Value("scale", Vec2(1)), 1});
    node.SetRotation(fields.ReadAngles("rot"));
    // The children are left out: nodes get their own ReadLayout, and components are checked after
    // loading.
    RejectUnread(element, false);
}

void TemplateInstance::RejectUnread(const MarkupElement& element, bool withChildren) const {
    // Compares addresses, not names, so the markup must stay in place between reading and
    // checking.
    const auto wasRead = [this](const void* part) { return std::ranges::find(read_, part) != read_.end(); };
    for (const auto& [name, value] : element.attributes) {
        if (!wasRead(&value)) element.Fail(Format("<{0}> has no use for the attribute '{1}'", element.tag, name));
    }
    if (!withChildren) return;
    for (const MarkupElement& child : element.children) {
        if (!wasRead(&child)) child.Fail(Format("<{0}> has no use for a <{1}>", element.tag, child.tag));
        RejectUnread(child, true);
    }
}

Node* TemplateInstance::FindNode(Node& from, std::string_view reference) const {
    if (reference == ".") return &from;
    // From a root this leads to the parent it was made under, outside the copy.
    if (reference == "..") return from.Parent().Get();
    const auto within = [reference](Node& scope) {
        // Nodes below the scope come before the scope itself.
        Node* below = scope.Find(reference).Get();
        return below || scope.Name() != reference ? below : &scope;
    };
    // Widens the search one ancestor at a time, so the nearest match wins. The starting node must
    // belong to this copy, as the climb ends only at one of its roots.
    for (Node* scope = &from;; scope = scope->Parent().Get()) {
        if (Node* found = within(*scope)) return found;
        if (std::ranges::find(roots_, Handle<Node>(scope)) != roots_.end()) break;
    }
    for (const auto& root : roots_) {
        if (Node* found = within(*root)) return found;
    }
    return nullptr;
}

void TemplateInstance::Resolve(Binding& binding) {
    // Does not stop at the copy's root, so a template can use a handler of the nodes it is placed
    // under.
    for (Handle<Node> node = binding.node; node; node = node->Parent()) {
        for (const auto& component : node->ComponentView()) {
            if (!component->FindHandler(binding.name)) continue;
            binding.receiver = component.get();
            return;
        }
    }
    binding.element->Fail(Format("no component here or above exposes the handler '{0}'", binding.name));
}

}  // namespace engine
