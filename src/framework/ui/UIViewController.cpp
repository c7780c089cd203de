/*
 * Handles the back key with a stack of open screens. A press asks the top screen to close, and the
 * entry leaves the stack only when that screen's own closing calls PopViewOnly. With an empty
 * stack the press opens the quit dialog instead.
 */
#include "framework/ui/UIViewController.h"

#include "engine/input/Input.h"
#include "framework/GameHooks.h"
#include "framework/ui/UIManager.h"

namespace spades {

REGISTER_COMPONENT(UIViewController);

void UIViewController::PushView(Handle<UIModuleBase> view) {
    if (view) currentPresendingViewStack_.push_back(view);
}

void UIViewController::PopView() {
    TryHideShowView();
}

void UIViewController::PopViewOnly() {
    if (!currentPresendingViewStack_.empty()) currentPresendingViewStack_.pop_back();
}

bool UIViewController::TryHideShowView() {
    if (currentPresendingViewStack_.empty()) return false;
    // A screen that refuses keeps its entry, and the result is still true, so the key press counts
    // as used.
    currentPresendingViewStack_.back()->CloseThisView();
    return true;
}

std::vector<std::string> UIViewController::StackedNames() const {
    std::vector<std::string> names;
    names.reserve(currentPresendingViewStack_.size());
    for (const Handle<UIModuleBase>& view : currentPresendingViewStack_) names.push_back(view->GetNode().Name());
    return names;
}

void UIViewController::SetDisableEscape(bool disable) {
    disableEscape_ = disable;
    // Raised after the flag is stored, so listeners read the new value; setting the same value
    // raises it too.
    onDisableEscapeValueChanged();
}

void UIViewController::OnUpdate() {
    if (roundEndAnimePlaying || disableEscape_ || !Input::KeyPressed(Key::Back)) return;
    // Screens are asked first, so the back key closes them during a tutorial as well; a tutorial
    // only holds back the quit dialog.
    if (TryHideShowView() || GameHooks::Get().isTutorialRunning()) return;
    UIManager::GetInstance().LoadModule("QuitGameModule", CanvasType::UICanvas);
}

}  // namespace spades
