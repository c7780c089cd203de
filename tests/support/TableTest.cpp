/*
 * Prepares a stored game, starts it and plays it through the same taps a player would make. Preset
 * writes preferences and records before the start; after it, the methods follow the order of a
 * round: deal, bid, turns, score board, next deal. Each step first waits for the state it needs,
 * so the steps can be chained without counting frames. The waits run on the game's own singletons
 * and on the nodes on screen, and some of them also dismiss dialogs that get in the way.
 */
#include "support/TableTest.h"

#include <algorithm>

#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/storage/PlayPrefConstant.h"
#include "framework/storage/VersionManager.h"
#include "framework/timing/TimeUtility.h"
#include "progression/profile/PlayerAchievement.h"
#include "services/experiments/BannerStrategy.h"
#include "support/BareTable.h"

namespace test {

using namespace spades;

namespace {

// Groups of the banner experiment.
constexpr int kPlainTableGroup = 1;
constexpr int kNewBannerGroup = 5;

void StoreReturningPlayer(DateTime today) {
    Prefs::SetInt(PlayPrefConstant::IsNewPlayer, 1);
    for (const char* key : {PlayPrefConstant::FirstLoginTime, PlayPrefConstant::LastLoginTime}) {
        Prefs::SetString(key, FormatDate(today, TimeUtility::kShortDatePattern));
    }
    VersionManager::SetFirstLoginVersion(20000);
    VersionManager::SetCurrentLoginVersion(20000);
    Prefs::SetInt(GameData::playGuideKey, 1);
}

void StoreSettings(const TableSetUp& setUp) {
    GameConst::Get().gameMode = setUp.mode;
    GameConst::Get().quickGame = setUp.quickGame;
    if (setUp.rules) {
        // The assignment clears the whole array before the reference is bound, so rules that are
        // not listed end up off.
        RuleArray& rules = GameConst::GetRuleArray(setUp.mode) = {};
        for (const RuleSlot slot : *setUp.rules) rules[slot] = true;
    }
    GameConst::LoadDefaultSetting();
}

// As the record of a first round in which nobody scored.
void StoreTotals(GameMode mode, const SideTotals& totals) {
    RoundInfoList& records = RoundInfoList::GetInstance();
    // Team and solo modes keep their rounds in separate lists, so the totals must go into the one
    // that belongs to the mode.
    if (IsTeamMode(mode)) {
        records.PCeachRoundInfos.emplace_back().before = totals;
    } else {
        records.SeachRoundInfos.emplace_back().before = totals;
    }
    records.SaveRoundInfo();
    Prefs::SetInt(GameData::isRoundOverKey, 0);
}

}  // namespace

void TableTest::Preset(const TableSetUp& setUp) {
    // The settings, statistics and records are changed through the game's own classes, so this has
    // to happen inside EditPrefs, while no game runs.
    EditPrefs([&] {
        StoreReturningPlayer(*options.clock);
        StoreSettings(setUp);
        Prefs::SetInt(BannerStrategy::BannerStrategy_Key, setUp.newBanner ? kNewBannerGroup : kPlainTableGroup);
        if (setUp.firstSeat) Prefs::SetInt(GameData::curFirstMoveIndexKey, *setUp.firstSeat);
        PlayerAchievement::GetInstance().Of(setUp.mode).totalRoundsCounts = setUp.roundsPlayed;
        PlayerAchievement::GetInstance().Save(setUp.mode);
        if (setUp.totals) StoreTotals(setUp.mode, *setUp.totals);
    });
}

void TableTest::StartGame(const TableSetUp& setUp) {
    Preset(setUp);
    Start();
    AwaitDeal();
}

void TableTest::AwaitDeal() {
    RunUntil([] { return CardController::GetInstance().alreadyGiveCard; }, kPatience, "the deal");
}

// Reorders the deck by swaps, so it keeps the same cards, and then has it dealt again. Each seat
// owns a block of kHandSize places: with thirteen, "s14 h2" for seat 1 go to places 13 and 14, and
// whatever lay there moves to where they were. A card named for two seats ends up with the later
// one.
void TableTest::RigHands(const std::array<std::string_view, kSeatCount>& hands) {
    Deck& order = CardList::Get().newCardList;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (int position = seat * kHandSize; const CardHandle& card : CardsNamed(hands[seat])) {
            std::swap(*std::ranges::find(order, card), order.at(position++));
        }
    }
    CardController::GetInstance().GiveCardsEachPlayer();
    CardController::GetInstance().GiveCardsOrderInHandRight();
}

void TableTest::AwaitBidBoard() {
    // From the fourth game on, the card collection introduces itself at the deal.
    AwaitDeal();
    if (std::ranges::count(BackStack(), "CollectCardFaceGuideModule") > 0) Tap("StartNowBtn#");
    RunUntil([] { return IsShown("BidBoard#") || IsShown("IfBlindNil#"); }, kPatience, "the bid board");
    // Declining the blind nil is what brings up the ordinary board, so the wait for its buttons
    // comes after this.
    if (!IsShown("BidBoard#")) Tap("IfBlindNil#/No#");
    AwaitTappable("BidBoard#/0#");
}

void TableTest::Bid(int tricks) {
    // Builds the name from the current value of tricks, so it follows the countdown below: if 5
    // and 4 cannot be tapped, a bid of 5 becomes 3. Zero is not tested, which ends the loop.
    const auto button = [&] { return Format("BidBoard#/{0}#", tricks); };
    AwaitBidBoard();
    while (tricks > 0 && !IsTappable(button())) --tricks;
    Tap(button());
    Tap("BidBoard#/Bid#");
}

void TableTest::BidBlindNil() {
    Tap("IfBlindNil#/BlindNil#");
}

Cards TableTest::AwaitTurn() {
    AwaitState("playerTurn");
    // The state alone is not enough: the hand takes taps only once its canvas group blocks
    // raycasts.
    const Handle<CanvasGroup> hand = Seat(kUserSeat).HandCardsArea()->Get<CanvasGroup>();
    RunUntil([&] { return hand->BlocksRaycasts(); }, kPatience, "the hand to take input");
    return Seat(kUserSeat).legalCards;
}

void TableTest::Play(std::string_view card) {
    AwaitTurn();
    Tap(InHand(card));
    // A tap on a refused card raises no error by itself, so the card recorded for this turn is
    // compared with the one asked for.
    const CardHandle played = Seat(kUserSeat).dropCardThisTurn;
    if (!played || played->GetNode().Name() != card) throw std::runtime_error(Format("{0} was not played", card));
}

void TableTest::PlayTurns(int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        const Cards legal = AwaitTurn();
        // The generator starts from a fixed seed, so the same legal hands lead to the same choices
        // in every run. With no legal card, at() throws.
        Play(legal.at(choice_.Below(static_cast<int>(legal.size())))->GetNode().Name());
    }
}

void TableTest::PlayOutRound() {
    while (!Seat(kUserSeat).HeldCards().empty()) PlayTurns();
    RunUntil([] { return FinishGameManger::Get().isRoundEnd; }, kPatience, "the round's end");
}

void TableTest::PlayRound(int bid) {
    Bid(bid);
    PlayOutRound();
}

void TableTest::AwaitScoreBoard() {
    RunUntil(
        [this] {
            // This condition acts as well as checks: each time it is evaluated, it dismisses what
            // covers the score board, then looks for the board itself.
            if (IsShown("RoundCompleteModule")) {
                Game().Tap({1, 1});
            } else if (IsShown("UnlockCardFaceModule")) {
                Back();
            }
            return IsShown("PointModule");
        },
        kPatience, "the score board");
}

void TableTest::CloseScoreBoard() {
    AwaitScoreBoard();
    Tap("PointModule/EmptyBtn#");
    // Team and solo boards have different buttons for the next round.
    const char* button = GameConstThisGame::IsTeamGame() ? "NextRound#" : "SoloNextRound#";
    RunUntil(
        [&] {
            if (IsShown("RateDialog")) Back();
            return IsTappable(button);
        },
        kPatience, button);
    Tap(button);
    // The button leads either to an advert, which has to be closed first, or straight to the next
    // round.
    RunUntil([] { return IsShown("AdvertClose") || !IsShown("PointModule"); }, kPatience, "the board to close");
    if (IsShown("AdvertClose")) Tap("AdvertClose");
    AwaitDeal();
}

int TableTest::PlayGame(int bid) {
    for (int rounds = 1;; ++rounds) {
        PlayRound(bid);
        AwaitScoreBoard();
        // Asked while the score board is open. On the last round it returns before
        // CloseScoreBoard, which would otherwise wait for a deal; a game decided in its first
        // round gives 1.
        if (Rules().RoundEnd()) return rounds;
        CloseScoreBoard();
    }
}

std::string TableTest::InHand(std::string_view card) {
    return Format("Player0HandCard#/{0}", card);
}

}  // namespace test
