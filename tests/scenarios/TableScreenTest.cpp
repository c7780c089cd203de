/*
 * Checks what the user sees and touches at the table: tips, dragging, bag penalties, undo, the
 * quit dialog, the bid board's card turning and the spades-broken banner. Most tests rig a hand so
 * that the outcome of each trick is known, bid, and then read texts and sprites from the scene.
 * The fixture's helpers play a winning trick and take it back.
 */
#include <gmock/gmock.h>

#include "core/rules/GameData.h"
#include "engine/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIManager.h"
#include "screens/table/BidModule.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/UndoStrategy.h"
#include "support/TableTest.h"

namespace test {
namespace {

using namespace spades;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// A hand that takes every trick.
constexpr std::string_view kAllSpades = "s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2";

class TableScreenTest : public TableTest {
protected:
    // The lamp state is part of the sprite's name, so no pixels have to be compared.
    static bool IsLit(std::string_view panel) {
        return Find(panel)->Get<Image>()->GetSprite().Name().find("lit=1") != std::string::npos;
    }
    // Usable only when the user is sure to win. The expected text is made before the play: with
    // two tricks won on a bid of 1 it waits for "3/1". It then waits for a further turn, so it
    // does not suit the last trick of a round.
    void TakeTrick() {
        const std::string shown = Format("{0}/{1}", Seat(0).getCardTrick + 1, Seat(0).bidNumber);
        PlayTurns();
        RunUntil([&] { return TextOf("ShowBid0#") == shown; });
        AwaitTurn();
        StepSeconds(0.5f);
    }
    void Undo() {
        Tap(BannerStrategy::FindGameModule()->GetCancelBtnWidget());
        Step(3);
    }
};

TEST_F(TableScreenTest, IllegalCardsGetOneTipWhichGoesWithTheNextPlay) {
    StartGame({.firstSeat = 0});
    // Holding h2 makes both spades illegal leads while spades are unbroken, so the two taps must
    // leave all 13 cards in the hand and share a single tip.
    RigHands({"s14 s2 h2"});
    Bid();
    AwaitTurn();
    Tap(InHand("s14"));
    Tap(InHand("s2"));
    EXPECT_EQ(Seat(0).HeldCards().size(), 13u);
    EXPECT_EQ(drive::FindNodes("TipsTextObj").size(), 1u);
    EXPECT_THAT(TextOf("TipsTextObj"), HasSubstr("lead ♠"));

    Play("h2");
    Step();
    EXPECT_FALSE(IsShown("TipsTextObj"));
    EXPECT_FALSE(BannerStrategy::FindGameModule()->isAttentSuit);
}

TEST_F(TableScreenTest, TheTipNamesTheLedSuitAndLastsTheSameInAQuickGame) {
    StartGame({.quickGame = true, .firstSeat = 3});
    // Seat 3 holds h3 to h14 and a lone s2, and may not lead the spade yet, so it must open with a
    // heart. The user's h2 then has to follow, which makes c2 illegal.
    RigHands({"h2 c2", "", "", "h3 h4 h5 h6 h7 h8 h9 h10 h11 h12 h13 h14 s2"});
    Bid();
    AwaitTurn();
    Tap(InHand("c2"));
    EXPECT_THAT(TextOf("TipsTextObj"), HasSubstr("<color=red>♥</color>"));
    // The tip must outlast 4.1 seconds and be gone by about 4.5, although the game is set to run
    // fast.
    StepSeconds(4.1f);
    EXPECT_TRUE(IsShown("TipsTextObj"));
    AwaitGone("TipsTextObj", 0.4f);
}

TEST_F(TableScreenTest, ADraggedCardIsPlayedAndEndsTheIdleHintsWait) {
    StartGame({.firstSeat = 0});
    RigHands({"h2"});
    Bid();
    AwaitTurn();
    StepSeconds(14);
    Drag(InHand("h2"), {0, -600});
    EXPECT_EQ(Seat(0).HeldCards().size(), 12u);

    AwaitState("checkMaxCard");
    AwaitTurn();
    // The first 14 seconds of waiting must not carry over. If they did, the hint would show almost
    // at once in this turn instead of after another 14 seconds.
    StepSeconds(14);
    EXPECT_FALSE(IsShown("TipsTextObj"));
    AwaitShown("TipsTextObj", 1.5f);
    EXPECT_THAT(TextOf("TipsTextObj"), HasSubstr("Your turn"));
}

TEST_F(TableScreenTest, TheTenthBagCostsAtOnceAndUndoGivesItBack) {
    SideTotals totals{};
    // With 8 bags and a bid of 1, the first trick makes the bid, the second is bag 9 and the third
    // is bag 10. That one resets the bags to 0 and takes 100 from 40, leaving -60.
    totals[0] = {.bags = 8, .points = 40};
    StartGame({.mode = GameMode::Solo, .rules = {{kBagPenalty}}, .firstSeat = 0, .totals = totals});
    RigHands({kAllSpades});
    Bid(1);
    AwaitTurn();
    EXPECT_EQ(TextOf("SoloBagText0#"), "8");
    EXPECT_FALSE(IsLit("SoloPlayer0#"));

    TakeTrick();
    EXPECT_TRUE(IsLit("SoloPlayer0#"));
    TakeTrick();
    EXPECT_EQ(TextOf("SoloBagText0#"), "9");
    EXPECT_THAT(TextOf("TipsTextObj"), HasSubstr("One more bag"));
    // The made bid adds nothing to the shown score while the round is still running.
    EXPECT_EQ(TextOf("SoloScoreText0#"), "40");

    PlayTurns();
    AwaitShown("BagPenaltyObj");
    EXPECT_EQ(TextOf("BagPenaltyObj"), "-100");
    AwaitGone("BagPenaltyObj");
    StepSeconds(1);
    EXPECT_EQ(TextOf("SoloBagText0#"), "0");
    EXPECT_EQ(TextOf("SoloScoreText0#"), "-60");
    // Taken over all three tricks, so a sound repeated by a later trick would be counted too.
    const auto sounds = TakeNames("sound");
    EXPECT_THAT(sounds, Contains("BagPenalty").Times(1));
    EXPECT_THAT(sounds, Contains("BidAchieve").Times(1));

    AwaitTurn();
    Undo();
    // Undo takes back the third trick alone: the bag and the 100 points return, while the lamp
    // stays lit because the first trick already made the bid.
    EXPECT_EQ(TextOf("SoloBagText0#"), "9");
    EXPECT_EQ(TextOf("SoloScoreText0#"), "40");
    EXPECT_TRUE(IsLit("SoloPlayer0#"));
}

TEST_F(TableScreenTest, ATeamLightsAndBagsByItsSummedBid) {
    SideTotals totals{};
    totals[0] = {.bags = 9, .points = 0};
    StartGame({.rules = {{kBagPenalty}}, .firstSeat = 0, .totals = totals});
    RigHands({kAllSpades});
    Bid(1);
    AwaitTurn();
    // The partner's bid is the computer's own choice, so the number of tricks that lights the
    // panel is read after the bidding and not fixed in the test.
    const int teamBid = 1 + Seat(2).bidNumber;
    for (int trick = 0; trick < teamBid; ++trick) {
        EXPECT_FALSE(IsLit("MultiPanel0#"));
        TakeTrick();
    }
    EXPECT_TRUE(IsLit("MultiPanel0#"));
    EXPECT_EQ(TextOf("OurCurScore#"), "0");

    // One trick beyond the team's bid is its tenth bag, which costs the 100 points in the middle
    // of the round.
    TakeTrick();
    EXPECT_EQ(TextOf("OurBagText#"), "0");
    EXPECT_EQ(TextOf("OurCurScore#"), "-100");
    EXPECT_EQ(TextOf("TheirCurScore#"), "0");
}

TEST_F(TableScreenTest, CountedUndosRunOut) {
    // The stored strategy and the single undo must be in place before the game starts and reads
    // them.
    EditPrefs([] {
        GameData::SetInt(UndoStrategy::UndoStrategy_Key, 4);
        GameData::SetUndoCount(1);
    });
    beforeBoot = [] { UndoStrategy::Get().isUnodoADUser = true; };
    StartGame({.firstSeat = 0});
    Bid();
    PlayTurns(2);
    EXPECT_EQ(TextOf("CancelCountText#"), "1");
    AwaitState("checkMaxCard");
    AwaitTurn();
    Undo();
    // Two of 13 cards were played and one came back. The second undo finds the count used up, so
    // the hand stays at 12 instead of returning to 13.
    EXPECT_EQ(Seat(0).HeldCards().size(), 12u);
    EXPECT_EQ(TextOf("CancelCountText#"), "AD");

    Undo();
    EXPECT_EQ(Seat(0).HeldCards().size(), 12u);
}

TEST_F(TableScreenTest, TheBackKeyOffersToQuit) {
    StartGame();
    AwaitBidBoard();
    Back();
    AwaitTappable("QuitBtn#");
    // While the dialog is open it must keep taps from reaching the bid board underneath.
    EXPECT_FALSE(IsTappable("BidBoard#/0#"));
    Back();
    AwaitGone("QuitBtn#");

    Back();
    Tap("BackBtn#");
    AwaitGone("QuitBtn#");
    EXPECT_THAT(BackStack(), IsEmpty());
    EXPECT_FALSE(Application::WantsToQuit());

    Back();
    Tap("QuitBtn#");
    EXPECT_TRUE(Application::WantsToQuit());
}

TEST_F(TableScreenTest, TheBidBoardCanTurnTheHandDownAndUpAgainCardByCard) {
    StartGame({.quickGame = false});
    AwaitBidBoard();
    StepSeconds(1);
    // A card counts as face up when its picture is not one of the card backs.
    const auto facesUp = [] {
        int count = 0;
        for (const CardHandle& card : Seat(0).HeldCards()) {
            count += !Seen(card->GetNode().Name() + "/Picture").sprite->starts_with("Back_");
        }
        return count;
    };
    ASSERT_EQ(facesUp(), 13);
    UIManager::GetInstance().FindModule<BidModule>("BidModule")->TestCardAnime();
    EXPECT_EQ(facesUp(), 0);
    // The hand stays down for at least 1.4 seconds. Stopping at the first face that shows then
    // proves that the cards turn one after another, since fewer than 13 may be up at that moment.
    StepSeconds(1.4f);
    EXPECT_EQ(facesUp(), 0);
    RunUntil([&] { return facesUp() > 0; }, 1, "the first card to turn");
    EXPECT_LT(facesUp(), 13);
    RunUntil([&] { return facesUp() == 13; }, 3, "the whole hand to turn");
}

TEST_F(TableScreenTest, AWidgetCanBeWidenedAndTheHandListingsStayEmpty) {
    StartGame();
    AwaitBidBoard();
    const Handle<GameModule> table = BannerStrategy::FindGameModule();
    // Measured first, so that the check is on the 60 units added and not on a fixed layout width.
    const float width = Seen("Goal#").rect.width;
    table->AdjustObjSize("Goal#", 60);
    EXPECT_NEAR(Seen("Goal#").rect.width, width + 60, 0.5f);

    // Outside test mode the listings are left as they are, and empty.
    const bool listed = IsShown("CardSuitText1#");
    table->SetCardTextState();
    EXPECT_EQ(IsShown("CardSuitText1#"), listed);
    if (listed) EXPECT_EQ(TextOf("CardSuitText1#"), "");
}

// The plainer spades-broken banner, which the table keeps for a lighter look.
class SpadesBrokenBannerTest : public TableScreenTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(TapInTurn, SpadesBrokenBannerTest, testing::Bool());

TEST_P(SpadesBrokenBannerTest, CracksInTwoAndGoesEarlyOnlyForATapInTheUsersTurn) {
    const bool tap = GetParam();
    StartGame({.quickGame = false, .firstSeat = 0});
    AwaitBidBoard();
    if (tap) {
        Bid(3);
        AwaitTurn();
    }
    // Drops the sounds made so far, leaving only what the banner itself plays.
    TakeEvents("sound");
    Instantiate("Prefabs/Effects/SpadesBrokenAnima", Find("GameCanvas"));
    Step();
    EXPECT_EQ(TakeNames("sound"), std::vector<std::string>{"SpadesBroken"});
    // Half of 1920 - 1206 is 357, so the banner's centre should lie at 1920 - 357 - 724 = 839.
    EXPECT_NEAR(CentreOf("SpadesBrokenAnima").y, 1920 - (1920 - 1206) * 0.5f - 724, 1);
    EXPECT_EQ(*Seen("SpadesBrokenAnima/Left").sprite, "art/shatter/spade?clip=left");

    StepSeconds(0.9f);
    if (tap) Shot("spades-broken-banner");
    EXPECT_EQ(*Seen("SpadesBrokenAnima/Left").sprite, "art/shatter/spade?clip=left;cracks=1");
    EXPECT_EQ(*Seen("SpadesBrokenAnima/Right").sprite, "art/shatter/spade?clip=right;cracks=1");
    EXPECT_GT(Seen("SpadesBrokenAnima/Flash").alpha, 0.5f);
    EXPECT_EQ(Seen("SpadesBrokenAnima/Caption").alpha, 1);

    if (tap) {
        // On the felt, away from the hand, the banner and the buttons.
        Game().Tap({300, 1000});
        // The tap has to end the banner within 0.4 seconds. Without a valid tap the caption is
        // still fully opaque 0.2 seconds later, and the banner runs out by itself.
        AwaitGone("SpadesBrokenAnima", 0.4f);
        return;
    }
    // A release while the computer players bid changes nothing.
    Game().Tap({300, 1000});
    StepSeconds(0.2f);
    EXPECT_EQ(Seen("SpadesBrokenAnima/Caption").alpha, 1);
    AwaitGone("SpadesBrokenAnima", 0.8f);
}

}  // namespace
}  // namespace test
