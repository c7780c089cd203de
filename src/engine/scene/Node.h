#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A parameter that means a node: give the node or any component on it.
class NodeRef : public Handle<Node> {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(Handle<Node> node) : Handle<Node>(node) {}
    NodeRef(Node& node);
    NodeRef(Node* node);
    NodeRef(const Component& component) : NodeRef(component.GetNode()) {}
    NodeRef(const Component* component) : NodeRef(component ? &component->GetNode() : nullptr) {}
    template <class T>
    requires std::is_convertible_v<T*, const Component*> NodeRef(const Handle<T>& component)
        : NodeRef(static_cast<const Component*>(component.Get())) {}
};

// What a node keeps when it gets another parent.
enum class Keep { PlaceOnScreen, LocalValues };

// A rectangle in the scene's tree. It owns its children and components. Local space has its origin at the pivot; world
// space has it at the centre of the screen. Both are in canvas units with y up.
class Node final : public Object {
public:
    ~Node() override;

    // A new last child of the parent, or of the scene's root.
    static Handle<Node> Create(std::string name, NodeRef parent = nullptr);
    // Removes the node and everything below it at the end of the frame.
    void Destroy();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // The names from below the scene's root down to this node, joined by "/".
    std::string Path() const;

    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    // A child of the scene's root that is marked so outlives scene switches.
    bool IsPersistent() const { return persistent_; }
    void SetPersistent() { persistent_ = true; }

    // --- The tree. Later children are drawn above earlier ones.
    Handle<Node> Parent() const { return parent_; }
    // The node becomes the last child; no parent means the scene's root. The same parent again changes nothing.
    void SetParent(NodeRef parent, Keep keep = Keep::PlaceOnScreen);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Handle<Node> Child(int index) const { return children_.at(index).get(); }
    // A copy, so that the loop over it may change the tree.
    std::vector<Handle<Node>> Children() const;
    // For walks that leave the tree alone.
    std::span<const std::unique_ptr<Node>> ChildView() const { return children_; }
    // The nearest descendant of that name, active or not; "A/B" finds B below A. Empty when there is none.
    Handle<Node> Find(std::string_view name) const;
    bool IsBelow(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Visits this node and all below it, parents first. The visitor must leave the tree alone.
    void Visit(const auto& visitor) {
        visitor(*this);
        for (const auto& child : children_) child->Visit(visitor);
    }

    // --- Components. The look-ups give an empty handle when there is none, and include inactive nodes.
    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = component.get();
        AddAndCreate(std::move(component));
        return handle;
    }
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // This node first, then its descendants, depth first.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() {
        std::vector<Handle<T>> all;
        Visit([&](const Node& node) {
            if (const Handle<T> found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }
    // This node first, then its ancestors.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    Component* InRole(Role role) const { return roles_[static_cast<int>(role)]; }
    // Null unless there is one and it is live. T is the class that has that role.
    template <class T>
    T* LiveInRole(Role role) const {
        Component* component = InRole(role);
        return component && component->IsLive() ? static_cast<T*>(component) : nullptr;
    }
    std::span<const std::unique_ptr<Component>> ComponentView() const { return components_; }

    // --- Layout. Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    // What is added to the span of the anchors: the size itself while the anchors lie together.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - Size()); }
    // The offsets of the lower left and upper right corners from their anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    Rect LocalRect() const { return Rect::FromCorners(-pivot_ * Size(), (1.f - pivot_) * Size()); }
    // The smallest upright rectangle around the node.
    Rect WorldRect() const;

    // --- Placement. Depth has no effect on the picture.
    // Relative to the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    void SetWorldPosition(Vec3 position);
    Vec3 Scale() const { return scale_; }
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    Vec3 WorldScale() const;
    // Euler angles in degrees, relative to the parent; a positive z turns anticlockwise.
    Vec3 Rotation() const { return rotation_; }
    void SetRotation(Vec3 degrees);
    void SetRotation(float zDegrees) { SetRotation({0, 0, zDegrees}); }
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    void SetWorldRotation(Vec3 degrees) { SetWorldRotation(FromEuler(degrees)); }
    // Turns the node, and its position, about a world point and axis.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    // Along an axis that is scaled to nothing, the answer is 0.
    Vec3 ToLocal(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (stale_) Refresh();
        return world_;
    }
    // Changes whenever the world matrix or the size may have changed, so that drawing can keep what it made of them.
    std::uint32_t PlacementStamp() const { return stamp_; }

private:
    friend class Lifecycle;

    explicit Node(std::string name) : name_(std::move(name)) {}
    void AddAndCreate(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    Vec2 AnchorPoint() const;
    void Change(auto& field, const auto& value);
    void Invalidate();
    void Refresh() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::array<Component*, static_cast<int>(Role::None)> roles_{};
    bool active_ = true;
    bool activeInScene_ = true;
    bool persistent_ = false;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};
    float depth_ = 0;
    Vec3 scale_{1};
    Vec3 rotation_{0};

    std::uint32_t stamp_ = 1;
    mutable bool stale_ = true;
    mutable Vec2 size_{0};
    mutable Mat4 world_{1};
};

inline NodeRef::NodeRef(Node& node) : Handle<Node>(node) {}
inline NodeRef::NodeRef(Node* node) : Handle<Node>(node) {}

}  // namespace engine
