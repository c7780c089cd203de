/*
 * Shows a tip and stops game time until the user taps it away. ShowTip sets the flag that
 * TipGuideShowing reports, and CloseThisView clears it and starts time again.
 */
#include "screens/tutorial/TipPlayGuideModule.h"

#include "core/rules/GameConst.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"

namespace spades {

REGISTER_COMPONENT(TipPlayGuideModule);

bool TipPlayGuideModule::TipGuideShowing() {
    const auto screen = UIManager::GetInstance().FindModule<TipPlayGuideModule>(kName);
    return screen && screen->showing_;
}

void TipPlayGuideModule::Load(const Fields& fields) {
    GuideScreen::Load(fields);
    Expose("OnBGClick", &TipPlayGuideModule::CloseThisView);
}

void TipPlayGuideModule::ShowTip(std::string text) {
    showing_ = true;
    FindWidget("ContentText#")->Text().Set(std::move(text));
    // For each tip anew, because a deal kills every tween.
    PlayPointerAnime(true);
    Time::SetScale(0);
}

void TipPlayGuideModule::CloseThisView() {
    showing_ = false;
    // Returns to the speed in use, not simply to 1, or a quick game would slow down after a tip.
    Time::SetScale(GameConst::Get().quickGame ? GameConst::kQuickTimeScale : 1);
    GuideScreen::CloseThisView();
}

}  // namespace spades
