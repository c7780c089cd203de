/*
 * Keeps the scene's tree: creating, moving, ordering and finding nodes. A node is owned by its
 * parent's list of children and points back with parent_, which is null for the root. Moves go
 * through Detach, which hands the ownership to the caller, who puts the node in again or lets it
 * die. Changes of activity are passed on to Lifecycle, which calls the components.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::~Node() = default;

Handle<Node> Node::Create(std::string name, NodeRef parent) {
    // A stale handle is dereferenced like a valid one, so that a dead parent is not mistaken for
    // "no parent", which means the root.
    Node& above = parent || parent.IsStale() ? *parent : scene::Root();
    Node& node = *above.children_.emplace_back(new Node(std::move(name)));
    node.parent_ = &above;
    // A new node is active itself, so its state in the scene equals its parent's.
    node.activeInScene_ = above.activeInScene_;
    return node;
}

void Node::Destroy() {
    Lifecycle::DestroyLater(*this);
}

std::string Node::Path() const {
    // The root's empty name is left out: B below A below the root gives "A/B".
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
    if (std::exchange(active_, active) != active) Lifecycle::RefreshActive(*this);
}

void Node::SetParent(NodeRef parent, Keep keep) {
    Node& above = parent || parent.IsStale() ? *parent : scene::Root();
    if (&above == parent_) return;
    if (&above == this || above.IsBelow(*this)) throw std::logic_error(Format("'{0}' cannot go below itself", Path()));

    // Read before the move, because afterwards the same calls would answer in terms of the new
    // parent.
    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();

    above.children_.push_back(Detach());
    parent_ = &above;
    Invalidate();
    scene::MarkChanged();

    if (keep == Keep::PlaceOnScreen) {
        const Vec3 parentScale = above.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // Where either parent is scaled to nothing there is no size on screen to keep.
            if (parentScale[axis] != 0 && scale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
        }
        SetSize(size);
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    // Comes last, so that the callbacks find the node at its final place.
    Lifecycle::RefreshActive(*this);
}

// Needs a parent. The node lives on only through the returned pointer, and activeInScene_ keeps
// its old value for RefreshActive to compare with.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Handle<Node> Node::Find(std::string_view name) const {
    const std::size_t slash = name.find('/');
    // Breadth first: the queue grows while it is walked, so nearer nodes are compared first. This
    // node itself is never a match.
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name_ == name.substr(0, slash)) {
                if (slash == std::string_view::npos) return child.get();
                // For "A/B" each A is searched for a B at any depth; if it has none, the search
                // goes on to the next A.
                if (const Handle<Node> found = child->Find(name.substr(slash + 1))) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->IsBelow(ancestor));
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    // Detach clears parent_, so it is kept here.
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    // The index counts in the finished list: moving A of A, B, C to 2 leaves B, C and inserts at
    // the end, giving B, C, A.
    parent->children_.insert(parent->children_.begin() + index, std::move(self));
    parent_ = parent;
    if (activeInScene_) scene::MarkChanged();
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

void Node::AddAndCreate(std::unique_ptr<Component> component) {
    // Attach runs first as the argument, so the component already has its node in OnCreate.
    Lifecycle::Create({Lifecycle::Attach(*this, std::move(component))});
}

}  // namespace engine
