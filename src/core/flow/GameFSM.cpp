/*
 * Runs the game from the lobby through bidding, turns, tricks and the end of a round as a state
 * machine steered by bool flags. kTransitions says which flag leads from which state to which,
 * AddStates ties the work to entering and leaving, and other code moves the game on by setting
 * flags. The machine polls them, so a flag left set can trigger a later transition; the enter
 * actions and the reset methods therefore clear them. Entering chooseBid serves both a new round
 * and an undo back to the bidding.
 */
#include "core/flow/GameFSM.h"

#include "ai/adapters/LibraryHost.h"
#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/cards/CardPosManager.h"
#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerCardSuit.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameInit.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "core/undo/CancelManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/fsm/StateMachine.h"
#include "framework/timing/DelayManager.h"
#include "framework/timing/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "screens/table/BidModule.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

REGISTER_COMPONENT(GameFSM);

namespace {

// The hand spreads out before it takes input.
constexpr float kHandInputDelay = 0.2f;

// A transition is taken when its flag has the value; without a flag, always.
struct Transition {
    // Must be a name given in AddStates, since OnStart looks the state up and dereferences the
    // result.
    const char* from;
    const char* to;
    bool GameFSM::*flag = nullptr;
    bool value = true;
};

// For each state, the first that holds wins.
constexpr Transition kTransitions[] = {
    {"gameMenu", "chooseBid", &GameFSM::isGame},

    {"chooseBid", "inGame", &GameFSM::hasBeenChooseBid},
    {"chooseBid", "gameModeChange", &GameFSM::gameModeHasChange},
    {"chooseBid", "reShuffle", &GameFSM::isReShuffle},

    {"inGame", "aiTurn", &GameFSM::isAiTurn},
    {"inGame", "playerTurn", &GameFSM::isPlayerTurn},
    {"inGame", "gameModeChange", &GameFSM::gameModeHasChange},

    {"playerTurn", "aiTurn", &GameFSM::isAiTurn},
    {"playerTurn", "gameModeChange", &GameFSM::gameModeHasChange},
    {"playerTurn", "cancel", &GameFSM::isCancel},

    {"aiTurn", "playerTurn", &GameFSM::isPlayerTurn},
    {"aiTurn", "checkMaxCard", &GameFSM::isCheckMaxCard},
    {"aiTurn", "gameModeChange", &GameFSM::gameModeHasChange},
    {"aiTurn", "cancel", &GameFSM::isCancel},

    {"checkMaxCard", "aiTurn", &GameFSM::isCheckMaxCard, false},
    {"checkMaxCard", "finishGame", &GameFSM::endTurn},
    {"checkMaxCard", "gameModeChange", &GameFSM::gameModeHasChange},
    {"checkMaxCard", "cancel", &GameFSM::isCancel},

    {"finishGame", "chooseBid", &GameFSM::isGame},
    {"finishGame", "gameModeChange", &GameFSM::gameModeHasChange},

    {"gameModeChange", "chooseBid"},

    {"cancel", "playerTurn", &GameFSM::isCancel, false},
    {"cancel", "chooseBid", &GameFSM::isCancelToBid},

    {"reShuffle", "chooseBid", &GameFSM::isReShuffle, false},
};

// Dereferences what it finds, so OpenTable must have loaded the table before.
GameModule& Table() {
    return *BannerStrategy::FindGameModule();
}

void SetHandTakesInput(bool takes) {
    Table().FindWidget("Player0HandCard#")->MyCanvasGroup().SetBlocksRaycasts(takes);
}

// The new theme switches the whole bottom menu, the other theme the undo button alone.
// CheckMaxCardEnter switches it off, and the exit action of that state on again.
void SetUndoInteractable(bool interactable) {
    if (GameThemeStrategy::Get().isNewThemeUser) {
        Table().FindWidget("MenuBottom#")->MyCanvasGroup().SetInteractable(interactable);
    } else {
        Table().GetCancelBtnWidget()->Button().SetInteractable(interactable);
    }
}

void CheckMaxCardEnter() {
    SetUndoInteractable(false);
    GameController::GetInstance().CheckFinished();
}

// Runs on both ways out of the state, to the user's turn and to the bidding. In the second case
// ReopenBidding then sets the button again.
void CancelExit() {
    Table().SetCancelBtnState(true, false);
    library_host::StartRound();
}

void AiTurnEnter() {
    SetHandTakesInput(false);
    GameController::GetInstance().MoveByOrderOneTurn();
    Table().SetHIntBtnState(false);
}

// After an undo back to the bidding: the cards stay as they were dealt.
void ReopenBidding() {
    GameModule& table = Table();
    SetHandTakesInput(false);
    table.SetCancelBtnState(false, false);
    BidModule::OpenBidDialog(true);
    GameInit::ShowBiddingTexts();
    table.PlayLastGameInit();
    table.SetPlayerInitState();
    table.SetCardSuitBg();
}

void OpenTable() {
    const bool alternative = GameThemeStrategy::Get().isNewThemeUser;
    BannerStrategy::LoadGameModule();
    GameModule& table = Table();
    SetHandTakesInput(false);
    table.FindWidget("GameInfoBtn#")->SetActive(!BannerStrategy::Get().isNewBannerUser && !alternative);
    table.SetCancelBtnState(false, false);
    if (!alternative) table.FindWidget("PlayerExpPanel#")->MyCanvasGroup().SetAlpha(0);
    table.SetCardSuitBg();
    PlayerCardSuit::Revert();
}

// Only once: closing a screen also pops the back stack.
void CloseLobby() {
    UIManager& screens = UIManager::GetInstance();
    if (screens.FindModule("LobbyModule")->IsLive())
        screens.CloseModule(GameThemeStrategy::GetModuleStr("LobbyModule"));
}

void SetUpRound() {
    GameController& game = GameController::GetInstance();
    PlayerController::GetInstance().CreatePlayers();
    // Asked here for the rules and the card list, ahead of CardList::GameReady, and again after
    // RandomIndex to choose between the two kinds of init.
    if (game.RoundEnd()) {
        GameConstThisGame::ResumeRuleThisGame();
        CardList::Get().ShouldInitCardList = true;
    }
    OpenTable();
    // After OpenTable, so that the table is loaded before the lobby goes.
    CloseLobby();
    CardList::GameReady();
    game.RandomIndex();
    if (game.RoundEnd()) {
        GameInit::GetInstance().GameBigInit();
        Table().SetAiHeadToken();
    } else {
        GameInit::GetInstance().GameSmallInit();
    }
}

// The table screen lays the stored round out once it has started.
void AwaitStoredRound() {
    CardPosManager::GetInstance().SetXYA();
    Table().PlayLastGameInit();
    GameController::GetInstance().SetRoundEndState();
}

void Deal() {
    CardController& cards = CardController::GetInstance();
    GameConst::InitCardSuitInfo();
    NewAICardSuitInfo::Instance()->RevertDic();
    cards.GiveCardsEachPlayer();
    GameConst::Get().isLeftHandModel ? cards.GiveCardsOrderInHandLeft() : cards.GiveCardsOrderInHandRight();
    AnimationManager::Instance()->TryShowGameBeginAnimation();
    library_host::StartRound();
    CollectCardFaceManager::Instance()->TryToShowGuideDialog();
}

}  // namespace

GameFSM::GameFSM() : machine_(std::make_unique<StateMachine>("GameStateMachine")) {}

GameFSM::~GameFSM() = default;

Handle<GameFSM> GameFSM::Instance() {
    return PerRun<Handle<GameFSM>>();
}

std::string GameFSM::StateName() const {
    const Handle<State> state = machine_->CurrentState();
    // Empty while the machine has no current state.
    return state ? state->StateName() : std::string();
}

void GameFSM::OnCreate() {
    PerRun<Handle<GameFSM>>() = this;
    GetNode().SetPersistent();
}

void GameFSM::OnStart() {
    // The states must exist before transitions are added to them, and the transitions before the
    // first state is entered.
    AddStates();
    for (const Transition& transition : kTransitions) {
        const auto holds = [this, transition] {
            // From checkMaxCard to aiTurn the value is false, so clearing isCheckMaxCard takes
            // that way; gameModeChange to chooseBid has no flag and holds at once.
            return !transition.flag || this->*transition.flag == transition.value;
        };
        machine_->FindState(transition.from)->AddTransition(transition.to, holds);
    }
    machine_->EnterState();
}

void GameFSM::AddStates() {
    using Action = std::function<void()>;
    const auto add = [this](const char* name, const Action& enter, const Action& exit = nullptr) {
        const Handle<State> state = machine_->AddState(name);
        state->OnStateEnter.Subscribe([enter](State&) { enter(); });
        if (exit) state->OnStateExit.Subscribe([exit](State&) { exit(); });
    };
    const Action startGame = [this] { GameStartEnter(); };
    const Action undo = [this] { CancelEnter(); };

    add("gameMenu", [] { UIManager::GetInstance().LoadModule("LobbyModule", CanvasType::BgCanvas); });
    add("chooseBid", startGame, [] { Table().SetCancelBtnState(true, true); });
    add("inGame", [] { GameController::GetInstance().MoveByOrderOneTurn(); });
    // Cleared on entry, as chooseBid follows without a condition and could come straight back here
    // with the flag still set.
    add("gameModeChange", [this] { gameModeHasChange = false; });
    add("finishGame", [] { FinishGameManger::Instance()->ShowPointModule(); });
    add("aiTurn", AiTurnEnter);
    add("playerTurn", [this] { PlayerTurnEnter(); });
    add("checkMaxCard", CheckMaxCardEnter, [] { SetUndoInteractable(true); });
    add("cancel", undo, CancelExit);
    add("reShuffle", [this] { ReShuffleEnter(); });
}

void GameFSM::GameStartEnter() {
    TimerManager::Instance()->SetRecordedTime();
    // The way from cancel to the bidding leaves both set; isCancel could otherwise send the next
    // turn straight back into cancel.
    isCancel = isCancelToBid = false;
    // With the cards still dealt, as after an undo, no players, flags or hands are set up anew.
    // ReShuffleEnter clears alreadyGiveCard to get past this line.
    if (CardController::GetInstance().alreadyGiveCard) return ReopenBidding();

    // Tweens and delayed calls of the old round must not run on into the new one, where they could
    // move cards or set flags.
    tween::KillAll();
    DelayManager::StopAll();
    ClearRoundFlags();
    SetUpRound();
    GameData::IsPlayingLastGame() ? AwaitStoredRound() : Deal();
}

void GameFSM::PlayerTurnEnter() {
    // After an undo the hand takes input at once, so the turn may be over by then.
    DelayManager::DelayCallBack(kHandInputDelay, [this] { SetHandTakesInput(isPlayerTurn); }, {this});

    GameModule& table = Table();
    table.SetRightCards();
    // IncreaseDisLegalCards reads the legal suits, so they are worked out first.
    PlayerController::Seat(kUserSeat).SetLegalCardsList();
    AnimationManager::Instance()->IncreaseDisLegalCards();
    // One entry for each turn of the user; CancelEnter goes back to the bidding when it finds none
    // left.
    CancelManager::GetInstance().Push(CancelType::DropCard);
    table.DropCardTip();
    GuideManager::ShowPlayGuide_Target();
    table.SetHIntBtnState(true);
}

void GameFSM::CancelEnter() {
    if (CancelManager::GetInstance().IsEmpty()) return RevertStateFlagToBidState();
    SetTurn(true);
    // Clearing isCancel opens the way to playerTurn.
    isCheckMaxCard = gameModeHasChange = isCancel = false;
}

void GameFSM::ReShuffleEnter() {
    UIManager::GetInstance().CloseModule(GameThemeStrategy::GetModuleStr("BidModule"));
    GameData::SetIsPlayingLastGame(false);
    CardController::GetInstance().alreadyGiveCard = false;
    // The new deal moves the lead on by one seat; this keeps it where it is.
    --GameController::GetInstance().lastFirstIndex;
    // Opens the way to chooseBid, where GameStartEnter then sets up and deals a new round.
    isReShuffle = false;
}

// The machine polls after the input, so it may not yet have acted on a flag that the dropped moves have set.
void GameFSM::DropPendingSteps() {
    // Pending steps sit in three places: running tweens, delayed calls and the routine that
    // collects a trick. Left alone, they could still land a card or raise isCheckMaxCard
    // afterwards.
    tween::KillAll();
    DelayManager::StopAll();
    AnimationManager::Instance()->StopGetTickCor();
    ClearTurn();
    // That state is left by clearing its flag, which would start the next trick.
    isCheckMaxCard = StateName() == "checkMaxCard";
}

void GameFSM::ClearRoundFlags() {
    ClearTurn();
    hasBeenChooseBid = isCheckMaxCard = endTurn = false;
}

// isCancel stays set, so that the state "cancel" is left for the bidding and not for the user's turn.
void GameFSM::RevertStateFlagToBidState() {
    ClearRoundFlags();
    gameModeHasChange = false;
    // In the state cancel the first transition wants isCancel to be false and fails, so
    // isCancelToBid leads to chooseBid. GameStartEnter then clears both.
    isGame = isCancelToBid = true;
}

}  // namespace spades
