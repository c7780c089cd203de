/*
 * Shows the tutorial's two congratulation screens and carries on with the game once the user taps.
 * Each screen updates the tutorial's state as it starts, then calls Celebrate, which reveals the
 * picture after one delay and accepts a tap after a longer one. The tap closes the screen, after
 * which one deals a new game and the other sets the turn flow running again.
 */
#include "screens/tutorial/CelebrationScreen.h"

#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/timing/DelayManager.h"
#include "screens/menus/ForcedNewGame.h"
#include "screens/tutorial/GuideManager.h"
#include "services/analytics/FireBaseLogManger.h"

namespace spades {

REGISTER_COMPONENT(GameEndPlayGuideModule);
REGISTER_COMPONENT(TutorialCompleteModule);

void CelebrationScreen::Load(const Fields& fields) {
    GuideScreen::Load(fields);
    fields.Require("celebration", celebration_);
    fields.Require("emptyBtn", emptyBtn_);
    // CloseThisView is virtual, so the tap runs the override of the screen that is open.
    Expose("OnEmptyBtnClick", &CelebrationScreen::CloseThisView);
}

void CelebrationScreen::Celebrate(float pictureDelay, float tapDelay) {
    DelayManager::DelayCallBack(pictureDelay, [this] { celebration_->SetActive(true); });
    DelayManager::DelayCallBack(tapDelay, [this] {
        emptyBtn_->SetInteractable(true);
        tween::Fade(FindWidget("TipText#")->Text(), 1, 0.5f);
    });
}

void GameEndPlayGuideModule::OnStart() {
    // Stored on opening, not on closing, so the next step is already on record if the app quits
    // while this screen is up.
    GuideManager::SetStep(GuideManager::kTutorialComplete);
    AnimationManager::Instance()->BeforeNewGameAnime();
    Celebrate(0.3f, 1.5f);
}

void GameEndPlayGuideModule::CloseThisView() {
    CelebrationScreen::CloseThisView();
    GotoNewGame();
}

void GameEndPlayGuideModule::GotoNewGame() {
    ForcedNewGame::ClearTable(GameMode::Part);
    ForcedNewGame::Deal();
}

void TutorialCompleteModule::OnStart() {
    FireBaseLogManger::Instance()->LogGuideComplete();
    // False leaves the one-time tips switched on after the tutorial.
    GuideManager::ClosePlayGuide(false);
    Celebrate(0.02f, 1.2f);
}

void TutorialCompleteModule::CloseThisView() {
    CelebrationScreen::CloseThisView();
    GameFSM::Instance()->endTurn = false;
    GameFSM::Instance()->isGame = true;
}

}  // namespace spades
