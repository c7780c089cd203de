/*
 * Plays hands through the same touches a player makes and checks what the table does with them,
 * from the deal and the bids to refused cards and new games begun halfway. Tests start a game with
 * chosen settings, often rig the hands, let frames pass until a condition holds, and then read
 * seats, named nodes or the recorded sounds. The touch and frame-counting helpers are shared
 * through one fixture, which the parameterized bidding test extends.
 */
#include <algorithm>

#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/l10n/LanguageService.h"
#include "support/BareTable.h"
#include "support/TableTest.h"

namespace spades {
namespace {

class HandFlowTest : public test::TableTest {
protected:
    static CardHandle CardNamed(std::string_view name) { return test::CardsNamed(name).front(); }

    // Takes the card by its visible edge and lets go with the card that far above its place.
    void Lift(std::string_view name, float height) {
        // The first move starts the drag, and after 20 frames the card's real rise is measured,
        // since it need not equal the finger's. The second move corrects for the difference: if
        // 300 of finger travel raised the card by 280, a wanted height of 192 puts the finger at
        // 300 + 192 - 280 = 212.
        const CardHandle card = CardNamed(name);
        const Vec2 grip = AwaitTappable(InHand(name));
        Game().Down(grip);
        Game().Move(grip - Vec2(0, 300));
        Step(20);
        const float lifted = card->GetNode().AnchoredPosition().y - card->defaultPos.y;
        Game().Move(grip - Vec2(0, 300 + height - lifted));
    }

    int FramesUntil(const std::function<bool()>& condition) {
        const std::int64_t start = Time::Frame();
        RunUntil(condition);
        return static_cast<int>(Time::Frame() - start);
    }
};

class BiddingOrderTest : public HandFlowTest, public testing::WithParamInterface<int> {};

// With first seat 2 the order is 2, 3, 0, 1. The user's bid is made when seat 0 comes up, and
// seats later in the order must still be without a bid at each stop.
TEST_P(BiddingOrderTest, TheSeatsBidInTurnAndTheFirstLeads) {
    const int first = GetParam();
    StartGame({.mode = first % 2 == 0 ? GameMode::Part : GameMode::Solo, .firstSeat = first});
    for (int place = 0; place < kSeatCount; ++place) {
        const int seat = (first + place) % kSeatCount;
        if (seat == kUserSeat) Bid(0);
        AwaitShown(Format("PlayerCallBid{0}#", seat));
        const int bid = Seat(seat).bidNumber;
        EXPECT_EQ(TextOf(Format("PlayerCallBid{0}#", seat)), bid == 0 ? Tr("Nil") : Tr("Bid") + std::to_string(bid));
        for (int later = place + 1; later < kSeatCount; ++later) {
            EXPECT_FALSE(Seat((first + later) % kSeatCount).hasBeenCallBid);
        }
    }
    AwaitTurn();
    // Seats before the user have already played to the first trick: three cards lie there when
    // seat 1 leads, none when the user leads.
    EXPECT_EQ(std::ssize(AnimationManager::Instance()->inDropCardsPool), (kSeatCount - first) % kSeatCount);
}

INSTANTIATE_TEST_SUITE_P(EachFirstSeat, BiddingOrderTest, testing::Range(0, kSeatCount));

TEST_F(HandFlowTest, ATapHurriesTheDeal) {
    StartGame({.quickGame = false});
    const auto dealing = [] { return std::abs(CardList::Pile()->WorldPosition().x) < 1000; };
    // Waiting for the first card in the user's hand makes sure that the tap falls in the middle of
    // the deal.
    RunUntil([&] { return Seat(kUserSeat).HandCardsArea()->ChildCount() > 0; });
    Game().Tap({540, 300});
    EXPECT_LT(FramesUntil([&] { return !dealing(); }), 20);
}

TEST_F(HandFlowTest, ACardIsPlayedOnlyWhenDraggedFarEnough) {
    StartGame({.firstSeat = 0});
    RigHands({"h5"});
    Bid();
    AwaitTurn();
    const CardHandle card = CardNamed("h5");

    // 188 and 192 lie on either side of the height that plays a card, so this lift must send it
    // back to its place.
    Lift("h5", 188);
    Game().Up();
    Step(10);
    EXPECT_NEAR(glm::distance(card->GetNode().AnchoredPosition(), card->defaultPos), 0, 0.01);

    // High enough to play, but losing the focus must abandon the drag instead of counting as a
    // release.
    Lift("h5", 400);
    Game().Focus(false);
    Game().Focus(true);
    Step(10);
    EXPECT_FALSE(Seat(kUserSeat).hasBeenDropCard);

    Lift("h5", 192);
    Game().Up();
    EXPECT_EQ(Seat(kUserSeat).dropCardThisTurn, card);
}

TEST_F(HandFlowTest, AnIllegalCardStaysInTheHandAndSaysWhy) {
    StartGame({.firstSeat = 0});
    RigHands({"s5 h5"});
    Bid();
    AwaitTurn();
    const auto tips = [] { return scene::FindWithTag("TextAtt"); };

    Drag(InHand("s5"), {0, -400});
    EXPECT_FALSE(tips());
    Tap(InHand("s5"));
    ASSERT_TRUE(tips());
    EXPECT_TRUE(TextOf(tips()->Name()).starts_with(Tr("UnlegalSpadeTips", "|").substr(0, 8)));
    Tap(InHand("s5"));
    // The second tap must replace the first tip, not stack another beside it.
    EXPECT_EQ(tips()->Parent()->ChildCount(), 1);
    EXPECT_FALSE(Seat(kUserSeat).hasBeenDropCard);
}

TEST_F(HandFlowTest, ABrokenBlindNilShowsItsFineAndTheFaces) {
    StartGame({.mode = GameMode::Comp, .firstSeat = 0});
    RigHands({"h14", "h2", "h3", "h4"});
    BidBlindNil();
    EXPECT_EQ(TextOf("PlayerCallBid0#"), Tr("BlindNil"));
    Play("h14");
    RunUntil([] { return TextOf("CallNilLoseText0#") == "-200"; });
    EXPECT_EQ(std::ranges::count(TakeNames("sound"), "NilFailed"), 1);
    for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(Seat(seat).isPlayEmotion, seat != kPartnerSeat) << seat;
}

// The settings button completes every tween, and can be pressed from the introduction on.
TEST_F(HandFlowTest, TheRoundSurvivesItsTweensBeingCompletedAtAnyMoment) {
    const auto hurryUntil = [this](const std::function<bool()>& done) {
        RunUntil([&] {
            tween::CompleteAll();
            return done();
        });
    };
    for (const GameMode mode : {GameMode::Part, GameMode::Solo}) {
        StartGame({.mode = mode, .firstSeat = 2});
        hurryUntil([] { return IsShown("BidBoard#"); });
        for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(Seat(seat).HandCardsArea()->ChildCount(), kHandSize);
        Bid(0);
        // Stops one trick early, so each seat still has its last card outside the pile, which then
        // holds 52 - 4 = 48.
        for (int trick = 0; trick < kTricksPerRound - 1; ++trick) {
            hurryUntil([&] { return State() == "playerTurn" && Rules().turnsCount == trick; });
            PlayTurns();
        }
        AwaitTurn();
        EXPECT_EQ(CardList::Pile()->ChildCount(), kDeckSize - kSeatCount);
        Rules().SetRoundEnd(true);
        Quit();
    }
}

TEST_F(HandFlowTest, ANewGameAtAnyMomentOfTheOpeningStartsCleanly) {
    const auto newGame = [this] {
        Rules().SetRoundEnd(true);
        CardController::GetInstance().alreadyGiveCard = false;
        GameFSM::Instance()->hasBeenChooseBid = false;
        GameFSM::Instance()->gameModeHasChange = true;
        AwaitDeal();
    };
    StartGame({.firstSeat = 0});
    // Each count runs from the deal before it, so the new game cuts into the opening at a
    // different point every time.
    for (const int frames : {10, 25, 45, 62, 85}) {
        Step(frames);
        newGame();
    }
    Bid();
    RunUntil([] { return IsShown("BidMoveObj0#"); });
    Step(20);
    // Empties the recorded sounds, so that the count below covers the last deal alone.
    TakeNames("sound");
    newGame();

    AwaitBidBoard();
    EXPECT_EQ(std::ranges::count(TakeNames("sound"), "GiveCard"), 1);
    // What the interrupted bidding was animating must be hidden again and back at its normal
    // scale.
    EXPECT_FALSE(IsShown("OurAnimeHeadPanel#"));
    EXPECT_FALSE(IsShown("AnimeHead0#"));
    EXPECT_FALSE(IsShown("BidMoveObj0#"));
    EXPECT_EQ(Find("OurCurScore#")->Scale().x, 1);
    PlayRound();
}

}  // namespace
}  // namespace spades
