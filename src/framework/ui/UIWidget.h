#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class UIView;
}  // namespace engine

namespace spades {

// A node of a screen that code finds by name. Each accessor throws, naming the node, when it has no such component,
// but for the three that answer an empty handle: the kinds they stand for are parts of others here.
class UIWidget : public Component {
public:
    // The image, when it draws its sprite whole, neither sliced nor filled.
    Handle<engine::Image> RawImage() const;
    // The scroll view whose indicator this node is.
    Handle<engine::ScrollRect> Scrollbar() const;

    Node& RectTransform() const { return GetNode(); }
    engine::Text& Text() const;
    engine::Image& Image() const;
    engine::Button& Button() const;
    engine::InputField& InputField() const;
    engine::Toggle& Toggle() const;
    engine::Slider& Slider() const;
    engine::ScrollRect& ScrollRect() const;
    CanvasGroup& MyCanvasGroup() const;
    UIView& View() const;

    // Any other component.
    template <class T>
    T& Require() const {
        const Handle<T> found = GetNode().Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    bool Has() const {
        return static_cast<bool>(GetNode().Get<T>());
    }
    template <class T>
    Handle<T> AddComponet() {
        return GetNode().Add<T>();
    }

    bool IsActive() const { return GetNode().IsActive(); }
    void SetActive(bool active) const { GetNode().SetActive(active); }
    void SetScale(float scale) const { GetNode().SetScale(scale); }
    Vec3 WorldPosition() const { return GetNode().WorldPosition(); }

private:
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
};

}  // namespace spades
