/*
 * Gives typed access to the components on a widget's node. Most accessors go through Require,
 * which looks the component up on each call and throws through ThrowMissing when it is absent.
 */
#include "framework/ui/UIWidget.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIView.h"

namespace spades {

Text& UIWidget::Text() const {
    // The method's own name hides the class name inside UIWidget, so the type needs its namespace
    // here and in the accessors like it.
    return Require<engine::Text>();
}

Image& UIWidget::Image() const {
    return Require<engine::Image>();
}

Handle<Image> UIWidget::RawImage() const {
    // Asks the node directly instead of through Require, so a missing image gives an empty handle
    // and no exception.
    const Handle<engine::Image> image = GetNode().Get<engine::Image>();
    return image && image->GetType() == Image::Type::Simple ? image : nullptr;
}

Handle<ScrollRect> UIWidget::Scrollbar() const {
    // Climbs from the parent to the root. A scroll view with a different indicator doesn't end the
    // search, so nested views work.
    for (Handle<Node> node = GetNode().Parent(); node; node = node->Parent()) {
        const Handle<engine::ScrollRect> view = node->Get<engine::ScrollRect>();
        if (view && view->Indicator().Get() == &GetNode()) return view;
    }
    return nullptr;
}

Button& UIWidget::Button() const {
    return Require<engine::Button>();
}

InputField& UIWidget::InputField() const {
    return Require<engine::InputField>();
}

Toggle& UIWidget::Toggle() const {
    return Require<engine::Toggle>();
}

Slider& UIWidget::Slider() const {
    return Require<engine::Slider>();
}

ScrollRect& UIWidget::ScrollRect() const {
    return Require<engine::ScrollRect>();
}

CanvasGroup& UIWidget::MyCanvasGroup() const {
    return Require<CanvasGroup>();
}

UIView& UIWidget::View() const {
    return Require<UIView>();
}

void UIWidget::ThrowMissing(const std::type_info& type) const {
    // Gives the node's path, as different screens may use the same widget name.
    throw std::logic_error(Format("widget '{0}' has no {1}", GetNode().Path(), TypeName(type)));
}

}  // namespace spades
