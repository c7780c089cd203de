/*
 * Puts the seats, the bidding state and the score display back to their starting point, for the
 * next round or for a whole new game. The big reset runs the small one first, then adds what
 * outlives a round: the round list, the scores, the goal text and the choice of score panels. That
 * choice follows the mode of the game in progress, with teams and solo each having their own set
 * of widgets. The widgets are looked up by name on the table module, which is dereferenced
 * unchecked, so the table has to exist before a reset is called.
 */
#include "core/flow/GameInit.h"

#include "core/cards/CardList.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "core/undo/CancelManager.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

// The score display has a left and a right half.
constexpr int kPanelCount = 2;

// A game that goes on after a restart comes through here too, with the bags it has collected.
void ResetBagCounter(const GameModule& table, int side, const std::string& badge, const std::string& text) {
    table.FindWidget(badge)->SetActive(GameConstThisGame::GetBagPenaltyOpen());
    // Shows the bags since the last full penalty and leaves the total alone: if a penalty took 10
    // bags, a total of 23 would show 3.
    table.FindWidget(text)->Text().Set(GameController::GetInstance().totals[side].bags % kBagsPerPenalty);
}

void ResetBagCounters(const GameModule& table) {
    if (GameConstThisGame::IsTeamGame()) {
        ResetBagCounter(table, 0, "OurBag#", "OurBagText#");
        ResetBagCounter(table, 1, "TheirBag#", "TheirBagText#");
        return;
    }
    // Without teams the totals are kept per seat, so the index passed as side is a seat here and a
    // team above.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        ResetBagCounter(table, seat, Format("SoloBag{0}#", seat), Format("SoloBagText{0}#", seat));
    }
}

}  // namespace

void GameInit::GameSmallInit() {
    GameModule& table = *BannerStrategy::FindGameModule();
    AnimationManager::Instance()->AnimationInit();
    CardList::CardSizeInit();
    for (const Handle<PlayerInfo>& player : PlayerController::GetInstance().playerInfos) player->PlayerInfoSmallInit();
    GameController::GetInstance().GameControllerSmallInit();
    table.SetShowBidBoardInit();
    CancelManager::GetInstance().Clear();
    ShowBiddingTexts();
    table.InitPanelState();
    GameData::SetHasShowBagPenalty(false);
    table.suggestCard = nullptr;
}

void GameInit::GameBigInit() {
    GameModule& table = *BannerStrategy::FindGameModule();
    PlayerController& players = PlayerController::GetInstance();
    GameSmallInit();
    RoundInfoList::GetInstance().RoundInfoInit();
    table.SetTieColor();
    table.SetScoreText();
    for (const Handle<PlayerInfo>& player : players.playerInfos) player->PlayerInfoBigInit();
    players.InitAiHeadTokenIndex();
    SetPointPanelState();
    table.SetGoalText();
}

void GameInit::SetPointPanelState() {
    GameModule& table = *BannerStrategy::FindGameModule();
    const bool alternative = GameThemeStrategy::Get().isNewThemeUser;
    const bool teams = GameConstThisGame::IsTeamGame();
    alternative ? table.InitSandBagText() : ResetBagCounters(table);

    for (int panel = 0; panel < kPanelCount; ++panel) {
        // This panel is switched in the normal look alone; the three roots below follow the mode
        // in both looks. In a solo game teams is false, so the solo roots go on and the multi
        // roots off.
        if (!alternative) table.FindWidget("SoloPanel{0}#", panel)->SetActive(!teams);
        table.FindWidget("SoloHeadPanelRoot{0}#", panel)->SetActive(!teams);
        table.FindWidget("MultiPanel{0}#", panel)->SetActive(teams);
        table.FindWidget("MultiHeadPanelRoot{0}#", panel)->SetActive(teams);
    }
}

void GameInit::ShowBiddingTexts() {
    for (const char* name : {"OurBidText#", "TheirBidText#"}) {
        BannerStrategy::FindGameModule()->FindWidget(name)->Text().Set(Tr("Bidding"));
    }
}

}  // namespace spades
