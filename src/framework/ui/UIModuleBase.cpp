/*
 * Gives a screen its widgets and its opening and closing. On creation it walks the node tree and
 * maps each marked, active node by name, and later lookups read only that map. Opening makes the
 * view transparent and starts its show animation a frame later; closing cancels that pending show,
 * hides the view and pops the back stack.
 */
#include "framework/ui/UIModuleBase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"
#include "framework/assets/SpriteManger.h"
#include "framework/ui/SystemDefine.h"
#include "framework/ui/UIViewController.h"

namespace spades {

REGISTER_COMPONENT(UIModuleBase);

void UIModuleBase::Load(const Fields& fields) {
    fields.Read("myUIView", myUIView);
    fields.Read("hidden", initiallyHidden_);
    Expose("CloseThisView", &UIModuleBase::CloseThisView);
}

void UIModuleBase::OnCreate() {
    // The scan skips inactive children, so it must run before the hidden nodes are deactivated, or
    // they could not be found by name.
    GetCurrentModuleAllImportantWidget();
    for (const Handle<Node>& node : initiallyHidden_) node->SetActive(false);
}

void UIModuleBase::GetCurrentModuleAllImportantWidget() {
    allChildDic_.clear();
    RegisterWidgets(GetNode());
}

void UIModuleBase::RegisterWidgets(Node& node) {
    const auto isMarker = [&](std::string_view marker) { return node.Name().ends_with(marker); };
    if (std::ranges::any_of(SystemDefine::Important_Widget_Token, isMarker)) {
        const Handle<UIWidget> existing = node.Get<UIWidget>();
        // A UIWidget already on the node is reused, so a repeated scan adds no second component.
        // Names must be unique within the screen, since the map could hold only one of two equal
        // ones.
        if (!allChildDic_.emplace(node.Name(), existing ? existing : node.Add<UIWidget>()).second) {
            throw std::logic_error(Format("screen '{0}' has two widgets '{1}'", GetNode().Name(), node.Name()));
        }
    }
    for (const auto& child : node.ChildView()) {
        // An inactive child is skipped with everything below it, even descendants that are marked
        // and active themselves.
        if (child->IsActive()) RegisterWidgets(*child);
    }
}

Handle<UIWidget> UIModuleBase::RequireWidget(std::string_view name) const {
    const auto found = allChildDic_.find(name);
    // A widget deactivated after the scan is still found here.
    if (found != allChildDic_.end()) return found->second;
    throw std::out_of_range(Format("screen '{0}' has no widget '{1}'{2}", GetNode().Name(), name,
                                   GetNode().Find(name) ? ": it was inactive when the screen was made" : ""));
}

std::vector<Handle<UIWidget>> UIModuleBase::FindWidgets(std::string_view format, int count) const {
    std::vector<Handle<UIWidget>> widgets;
    widgets.reserve(count);
    // The format "Player{0}#" with a count of 3 looks up "Player0#", "Player1#" and "Player2#";
    // the first missing one throws.
    for (int i = 0; i < count; ++i) widgets.push_back(FindWidget(format, i));
    return widgets;
}

void UIModuleBase::OpenModuleView() {
    if (myUIView) OpenView(myUIView);
}

void UIModuleBase::OpenModuleView(int /*info*/) {
    // The qualified call bypasses overrides, so a screen that overrides only the version without
    // info doesn't have it run from here.
    UIModuleBase::OpenModuleView();
}

void UIModuleBase::CloseModuleViewAnime() {
    // A screen closed in the frame in which it opened must not show itself after all.
    if (myUIView) {
        // Otherwise the waiting routine would call Show in the next frame, after this Hide.
        pendingShow_.Stop();
        myUIView->Hide();
    } else {
        GetNode().SetActive(false);
    }
    UIViewController::Instance()->PopViewOnly();
}

void UIModuleBase::OpenView(Handle<UIView> view) {
    view->SetNotVisible();
    // Keeps the view transparent until the routine restores the alpha just before Show.
    view->Group()->SetAlpha(0);
    const RoutineHandle show = StartRoutine(DelayShowDialog(view));
    // Only the show of the screen's own view is remembered, so closing the screen doesn't cancel
    // that of another view.
    if (view == myUIView) pendingShow_ = show;
}

Routine UIModuleBase::DelayShowDialog(Handle<UIView> view) {
    co_await NextFrame();
    view->Group()->SetAlpha(1);
    view->Show();
}

void UIModuleBase::AdjustImageWidth(Node& imageRect, float maxWidth) {
    // Only the width is cut and the height stays: 500 by 80 with a maximum of 300 becomes 300 by
    // 80.
    if (imageRect.Size().x > maxWidth) imageRect.SetSize({maxWidth, imageRect.Size().y});
}

void UIModuleBase::SetLanguagePicture(Image& image, std::string_view name, float maxWidth) {
    image.SetSprite(SpriteManger::GetLanguageSprite(name));
    // The native size depends on the sprite, so it is set after it, and the width limit comes last
    // because this call would undo it.
    image.SetNativeSize();
    AdjustImageWidth(image.GetNode(), maxWidth);
}

}  // namespace spades
