/*
 * Keeps the tutorial's progress and decides when its screens and one-time tips appear.
 * InitGuideState loads the stored state into the shared GuideManager, SetStep and ClosePlayGuide
 * change memory and storage together, and the step checks read the copy in memory. Tips take a
 * separate path: ShowPlayGuide_Tip tests whether a tip is due, opens the tip screen, hands it the
 * text and then stores a key that keeps the tip from coming again.
 */
#include "screens/tutorial/GuideManager.h"

#include <algorithm>
#include <array>

#include "core/cards/CardController.h"
#include "core/cards/PlayerController.h"
#include "core/cards/PlayerInfo.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/undo/CancelManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/VersionManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/TipPlayGuideModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {
namespace {

// The steps of these versions' tutorial were different ones.
constexpr int kLastOldTutorialVersion = 10599;
constexpr int kGuideBid = 2;

// By GuideTipType.
constexpr std::array kTipNames{"FirstTrickWon",  "PartnerFirstTrickWon", "NoFollowCard", "FirstSpades",
                               "FirstBidMet",    "FirstBidFailed",       "FirstNil",     "PartnerFirstNil",
                               "FirstNilBusted", "PartnerFirstNilBusted"};

// The enum's value is the index, so kTipNames must keep the order of GuideTipType; at() throws for
// a value past the end.
const char* TipName(GuideTipType tipType) {
    return kTipNames.at(static_cast<int>(tipType));
}

// A tip stops game time, which would freeze these screens half way behind it.
constexpr std::array kScreensBeforeTips{"PlayGuideModule_Entrance",
                                        "PlayGuideModule_Target",
                                        "PlayGuideModule_GameEnd",
                                        "PlayGuideModule_TutorialComplete",
                                        "RoundCompleteModule",
                                        "LevelModule",
                                        "EndGameModule",
                                        "PointModule"};

// A screen that is loaded but inactive doesn't count, so it can't hold tips back after it has
// closed.
bool AScreenComesBeforeTips() {
    return std::ranges::any_of(kScreensBeforeTips, [](const char* name) {
        const Handle<UIModuleBase> screen = UIManager::GetInstance().FindModule(name);
        return screen && screen->GetNode().IsActive();
    });
}

void Open(const char* screen) {
    UIManager::GetInstance().LoadModule(screen, CanvasType::UICanvas);
}

void SwitchTipsOn() {
    GuideManager::Get().shouldShowTipGuide = true;
    // InitGuideState looks only at whether this key exists, so switching the tips off means
    // deleting it, not storing 0.
    GameData::SetInt(GameData::playTipGuideKey, 1);
}

void ForgetStoredGame() {
    GameController::GetInstance().SetRoundEnd(true);
    GameData::SetShouldShowNewGameMode(false);
    CancelManager::DeleteFile();
}

}  // namespace

void GuideManager::InitGuideState(bool isNewUser) {
    // A new user keeps the members' defaults, which have the tutorial on at kEntrance; only the
    // tips need storing.
    if (isNewUser) return SwitchTipsOn();

    GuideManager& guide = Get();
    guide.shouldShowPlayGuide = GameData::GetInt(GameData::playGuideKey) == 0;
    guide.shouldShowTipGuide = GameData::HasKey(GameData::playTipGuideKey);
    guide.playGuideStepIndex = GameData::GetInt(GameData::guideStepIndexKey, kEntrance);
    // An unfinished tutorial from version 10599 or earlier starts over, because its step number
    // would now mean another step; from 10600 on the stored step stands. The stored game goes too,
    // since it belongs to the old step.
    if (guide.shouldShowPlayGuide && guide.playGuideStepIndex <= kTutorialComplete &&
        VersionManager::CurrentLoginVersion() <= kLastOldTutorialVersion) {
        SetStep(kEntrance);
        SwitchTipsOn();
        ForgetStoredGame();
    }
}

void GuideManager::SetStep(int step) {
    Get().playGuideStepIndex = step;
    GameData::SetInt(GameData::guideStepIndexKey, step);
}

void GuideManager::ClosePlayGuide(bool closeTip) {
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule())
        table->FindWidget("TableLogo#")->SetActive(true);
    Get().shouldShowPlayGuide = false;
    GameData::SetInt(GameData::playGuideKey, 1);
    // The index returns to the start, but IsAt still answers false because shouldShowPlayGuide is
    // now off.
    SetStep(kEntrance);
    if (!closeTip) return;
    Get().shouldShowTipGuide = false;
    GameData::DeleteKey(GameData::playTipGuideKey);
}

// --- The steps.

void GuideManager::ShowPlayerGuide_Entrance() {
    Open("PlayGuideModule_Entrance");
}

void GuideManager::SetGuideBidState() {
    // Taken before the bid, so that a resumed round can make it again.
    AddChooseBidState();
    CardController::GetInstance().ShowReallyCardFaceOnHand();
    PlayerInfo& user = PlayerController::Seat(kUserSeat);
    user.bidNumber = kGuideBid;
    user.hasBeenCallBid = false;
    AnimationManager::Instance()->CallBidAnimationPlayer();
    ++AnimationManager::Instance()->playerIndex;
    user.hasBeenDropCard = false;
}

void GuideManager::AddChooseBidState() {
    // Pushes only onto an empty history, so calling this again doesn't add a second bid state.
    if (CancelManager::GetInstance().IsEmpty()) CancelManager::GetInstance().Push(CancelType::CallBid);
}

void GuideManager::ShowPlayGuide_Target() {
    if (IsTargetGuide()) Open("PlayGuideModule_Target");
}

void GuideManager::OnGuideGameEnd() {
    UIViewController::Instance()->roundEndAnimePlaying = true;
    GameFSM::Instance()->isGame = false;
    GameController::GetInstance().turnsCount = 0;
    // Resumed at the next step, the round's last trick would be played again and scored.
    ForgetStoredGame();
    Open("PlayGuideModule_GameEnd");
}

void GuideManager::ShowTutorialComplete() {
    Open("PlayGuideModule_TutorialComplete");
}

// --- The tips.

void GuideManager::ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo) {
    // A tip refused here isn't marked as shown, so it can still come the next time its situation
    // arises.
    if (!ShouldShowThisTipGuide(tipType)) return;
    Open(TipPlayGuideModule::kName);
    // The result is used at once, so the screen must be findable as soon as Open returns.
    UIManager::GetInstance()
        .FindModule<TipPlayGuideModule>(TipPlayGuideModule::kName)
        ->ShowTip(extraInfo.empty() ? Tr(TipName(tipType)) : Tr(TipName(tipType), extraInfo));
    SetHasShowThisTip(tipType);
}

void GuideManager::ShowNilTip(int seat, bool broken) {
    using enum GuideTipType;
    // Goes into the tip's text as its argument; a bonus of 100 is passed as "100".
    const std::string bonus = std::to_string(GameConstThisGame::Get().nilBonus);
    if (seat == kUserSeat) ShowPlayGuide_Tip(broken ? FirstNilBusted : FirstNil, bonus);
    if (seat == kPartnerSeat) ShowPlayGuide_Tip(broken ? PartnerFirstNilBusted : PartnerFirstNil, bonus);
}

// Tips need a Part game, and one tip at a time: a second one would replace the text of the first
// before it was read.
bool GuideManager::ShouldShowThisTipGuide(GuideTipType tipType) {
    return Get().shouldShowTipGuide && !TipPlayGuideModule::TipGuideShowing() && !AScreenComesBeforeTips() &&
           GameConstThisGame::Get().gameMode == GameMode::Part && !GameData::HasKey(GetTipGuideKey(tipType));
}

void GuideManager::SetHasShowThisTip(GuideTipType tipType) {
    GameData::SetInt(GetTipGuideKey(tipType), 1);
}

std::string GuideManager::GetTipGuideKey(GuideTipType tipType) {
    // FirstNil gives "TipGuide_Key_FirstNil_0". Renaming an entry of kTipNames changes this key
    // too, so users who had seen that tip would get it again.
    return Format("TipGuide_Key_{0}_0", TipName(tipType));
}

}  // namespace spades
