/*
 * Restarts the game in two steps, 0.4 seconds apart. Choose leaves the picked mode with the table
 * as a number; StartOrAsk either opens the question or goes on to Start, which turns the number
 * back into a mode, clears the table and schedules Deal. ClearTable must come before Deal, since
 * it stops the old round and sets the mode and rules for the new one.
 */
#include "screens/menus/ForcedNewGame.h"

#include <algorithm>

#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/cards/CardPile.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/goals/TaskInfoManager.h"
#include "screens/menus/MenuCover.h"
#include "screens/table/GameModule.h"
#include "services/ads/GameStrategyManager.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {
namespace {

// By GameModule::changeNumber.
constexpr std::array kCodedModes{GameMode::Part, GameMode::Solo, GameMode::Comp};
constexpr float kMenuCloseTime = 0.4f;

// A number outside 0 to 2 gives no mode, and ClearTable then leaves the mode and rules alone.
std::optional<GameMode> ChosenMode() {
    const int code = BannerStrategy::FindGameModule()->changeNumber;
    if (code < 0 || code >= std::ssize(kCodedModes)) return std::nullopt;
    return kCodedModes[code];
}

// Until the deal, the old round must neither go on nor be undone or resumed under the new rules.
void AbandonRound() {
    CardController::GetInstance().alreadyGiveCard = false;
    GameFSM::Instance()->DropPendingSteps();
    AnimationManager::Instance()->StopAllRoutines();
    GameController::GetInstance().SetRoundEnd(true);
    UIViewController::Instance()->roundEndAnimePlaying = true;
    pile::MoveOffTable();
    for (const CardHandle& card : CardList::Get().InitialCardList) pile::Take(*card);
}

}  // namespace

void ForcedNewGame::Choose(GameMode mode) {
    // Solo becomes 1. A mode that is not in the table becomes 3, which ChosenMode reads as no
    // choice.
    const auto code = std::ranges::find(kCodedModes, mode) - kCodedModes.begin();
    BannerStrategy::FindGameModule()->changeNumber = static_cast<int>(code);
}

void ForcedNewGame::StartOrAsk() {
    if (GameData::ShouldShowNewGameMode()) {
        UIManager::GetInstance().LoadModule("NewGameModule", CanvasType::UICanvas);
    } else {
        Start();
    }
}

void ForcedNewGame::Start() {
    GameStrategyManager::OfferInterstitial(FullADType::ChangeGame);
    ClearTable(ChosenMode());
    TaskInfoManager::Instance()->RevertForNewGame();
    DelayManager::DelayCallBack(kMenuCloseTime, Deal);
}

void ForcedNewGame::ClearTable(std::optional<GameMode> mode) {
    AbandonRound();
    if (mode) {
        // The mode goes in first, so that the rules are set with it in place.
        GameConst::Get().gameMode = *mode;
        GameConstThisGame::SetRuleThisGame();
    }
    // StartOrAsk reads this flag, so until it is set again a restart goes ahead without asking.
    GameData::SetShouldShowNewGameMode(false);
    RoundInfoList::GetInstance().PCeachRoundInfos.clear();
    RoundInfoList::GetInstance().SeachRoundInfos.clear();

    GameModule& table = *BannerStrategy::FindGameModule();
    table.roundIdNeedReturnZero = true;
    table.SetTopTextInfo();
    SetMenuCover(false);
    UIManager::GetInstance().CloseModuleWithoutAnime(GameThemeStrategy::GetModuleStr("BidModule"));
    GameData::DeleteKey(GameData::AiHeadTokenIndexKey);
}

void ForcedNewGame::Deal() {
    // Deals nothing itself; it only raises the flag on GameFSM.
    GameFSM::Instance()->gameModeHasChange = true;
}

}  // namespace spades
