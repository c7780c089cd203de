/*
 * Asks whether the user wants the tutorial and records the answer. Yes goes straight to
 * CloseModuleViewAnime, which begins the game and moves the tutorial on to its next step. No first
 * ends the tutorial and its tips, then reaches the same method through the base class's
 * CloseThisView.
 */
#include "screens/tutorial/EntrancePlayGuideModule.h"

#include "core/flow/AnimationManager.h"
#include "core/rules/GameController.h"
#include "screens/tutorial/GuideManager.h"
#include "services/analytics/FireBaseLogManger.h"

namespace spades {

REGISTER_COMPONENT(EntrancePlayGuideModule);

void EntrancePlayGuideModule::Load(const Fields& fields) {
    GuideScreen::Load(fields);
    Expose("OnYesClick", &EntrancePlayGuideModule::OnYesClick);
    Expose("OnNoClick", &EntrancePlayGuideModule::OnNoClick);
}

// The banner stays away until the next step's screen closes.
void EntrancePlayGuideModule::OnYesClick() {
    FireBaseLogManger::Instance()->LogGuideState("Yes");
    CloseModuleViewAnime();
}

void EntrancePlayGuideModule::OnNoClick() {
    FireBaseLogManger::Instance()->LogGuideState("No");
    CloseThisView();
}

void EntrancePlayGuideModule::CloseThisView() {
    GuideManager::ClosePlayGuide(true);
    GuideScreen::CloseThisView();
}

void EntrancePlayGuideModule::CloseModuleViewAnime() {
    AnimationManager::Instance()->GameBeginAnimation();
    GameController::GetInstance().SetRoundEndState();
    // Declining stores this step as well, but the step checks also need shouldShowPlayGuide, which
    // is false by then.
    GuideManager::SetStep(GuideManager::kTarget);
    GuideScreen::CloseModuleViewAnime();
}

}  // namespace spades
