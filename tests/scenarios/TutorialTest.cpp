/*
 * Takes a player through the tutorial and its tips, from the entrance screen to the first ordinary
 * table, including restarts in mid-step, old saves and the alternative screens. The fixture's
 * PlayUntil drives most tests: it plays the user's cards, closes each tip that covers the table
 * and stores its text, until a given screen is up. Tests about single tips rig hands so that the
 * occasion for the tip must arise, then search the stored texts or the saved marks that record
 * which tips were shown.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/cards/CardController.h"
#include "core/cards/PlayerInfo.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/storage/Prefs.h"
#include "framework/storage/VersionManager.h"
#include "framework/ui/UIManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "screens/table/SuggestedBid.h"
#include "screens/tutorial/GuideManager.h"
#include "screens_alt/table/GameModule_NewTheme.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"
#include "support/TableTest.h"

namespace {

using namespace spades;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kEntrance = "PlayGuideModule_Entrance";
constexpr const char* kTarget = "PlayGuideModule_Target";
constexpr const char* kGameEnd = "PlayGuideModule_GameEnd";
constexpr const char* kComplete = "PlayGuideModule_TutorialComplete";
constexpr const char* kTip = "PlayGuideModule_Tip";

class TutorialTest : public test::TableTest {
protected:
    // Maps a screen to its name in the current theme, so the same helpers work on both sets of
    // screens.
    static std::string Named(const char* screen) { return GameThemeStrategy::GetModuleStr(screen); }

    // The two seconds let the opening animation finish before the picture is taken and the texts
    // are measured for overflow.
    void Show(const char* screen) {
        AwaitShown(Named(screen));
        StepSeconds(2);
        Shot(Named(screen));
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << screen;
    }

    // Plays the user's turns and reads the tips, until that screen is up.
    void PlayUntil(const char* screen) {
        // This condition also does the playing. Each call closes one tip or tries one card, then
        // lets ten frames pass. It holds only when the screen is up with no tip over it, so the
        // last tip is closed and recorded as well.
        const auto arrived = [&] {
            if (IsTappable(Named(kTip) + "/BGBtn#")) {
                // The game stands still meanwhile, and the overlay fades in.
                StepSeconds(0.5f);
                Shot(Format("{0}-{1}", Named(kTip), tips.size()));
                // Read before the tap below, which takes the tip away. The picture above uses the
                // count before this push, so the first tip is numbered 0.
                tips.push_back(TextOf("ContentText#"));
                Tap(Named(kTip) + "/BGBtn#");
            } else if (State() == "playerTurn" && !Seat(0).hasBeenDropCard) {
                // The first legal card will do, as no test here depends on skill. It may not
                // accept touches yet, in which case a later call tries again.
                const std::string card = InHand(Seat(0).legalCards.front()->GetNode().Name());
                if (IsTappable(card)) Tap(card);
            }
            Step(10);
            return IsShown(Named(screen)) && !IsShown(Named(kTip));
        };
        RunUntil(arrived, 300, screen);
    }

    // Compares without regard to order, so the sorting of the hand does not matter.
    void ExpectTutorialDeal() {
        std::vector<std::string> hand;
        for (const CardHandle& card : Seat(0).cardsInHand) hand.push_back(card->GetNode().Name());
        EXPECT_THAT(hand, UnorderedElementsAre("s14", "s7", "s3", "h14", "h12", "h11", "h9", "c10", "d13", "d12", "d8",
                                               "d5", "d3"));
    }

    // The setting has to be stored before the game starts, or the tips would not be on from the
    // first deal.
    void StartWithTips(const test::TableSetUp& setUp) {
        EditPrefs([] { Prefs::SetInt(GameData::playTipGuideKey, 1); });
        StartGame(setUp);
    }

    // The mere presence of the key marks a tip as shown, whatever its value.
    static bool WasShown(GuideTipType tip) { return GameData::HasKey(GuideManager::GetTipGuideKey(tip)); }

    std::vector<std::string> tips;
};

TEST_F(TutorialTest, LeadsANewPlayerThroughItsFourSteps) {
    Start();
    Show(kEntrance);
    ExpectTutorialDeal();
    Tap("YesBtn#");

    Show(kTarget);
    EXPECT_EQ(Seat(0).bidNumber, 2);
    EXPECT_EQ(Rules().firstMovePlayerIndex, 1);
    // Closes the target screen. The next tap and back press must then open nothing, and the table
    // answers with a tip about the tutorial instead.
    Back();
    Tap("SettingBtn#");
    Back();
    EXPECT_THAT(BackStack(), IsEmpty()) << "neither the settings nor the quit dialog";
    EXPECT_THAT(TextOf("GameTipsRoot"), HasSubstr("tutorial"));

    PlayUntil(kGameEnd);
    Show(kGameEnd);
    Back();
    // Unlike the target screen, this one ignores the back key and goes only by its own button.
    EXPECT_THAT(BackStack(), ElementsAre(kGameEnd));
    EXPECT_EQ(PlayerAchievement::GetInstance().GetAllRoundCount(), 0);
    Tap("EmptyBtn");

    Bid(3);
    PlayUntil("PointModule");
    // One entry after two played deals: the tutorial's own deal leaves no round behind, just as it
    // adds nothing to the achievements above.
    EXPECT_EQ(RoundInfoList::GetInstance().PCeachRoundInfos.size(), 1u);
    Tap("PointModule/EmptyBtn#");
    Tap("NextRound#");
    Show(kComplete);
    EXPECT_EQ(State(), "finishGame");
    Tap("EmptyBtn");

    AwaitBidBoard();
    EXPECT_THAT(BackStack(), IsEmpty());
    EXPECT_TRUE(IsShown("TableLogo#"));
    for (const auto tip : {GuideTipType::FirstTrickWon, GuideTipType::PartnerFirstTrickWon, GuideTipType::NoFollowCard,
                           GuideTipType::FirstSpades}) {
        EXPECT_TRUE(WasShown(tip)) << GuideManager::GetTipGuideKey(tip);
    }
    // A text shown twice would make the set smaller than the list.
    EXPECT_EQ(std::set(tips.begin(), tips.end()).size(), tips.size());
    Restart();
    AwaitBidBoard();
    // After a restart the steps are over for good, while the tips stay on for later rounds.
    EXPECT_FALSE(GuideManager::Get().shouldShowPlayGuide);
    EXPECT_TRUE(GuideManager::Get().shouldShowTipGuide);
}

TEST_F(TutorialTest, RunsOnTheAlternativeScreens) {
    options.alternativeScreens = true;
    Start();
    Show(kEntrance);
    Tap("YesBtn#");
    Show(kTarget);
    Back();
    // The cast to a reference throws if the table is not the alternative one, so the test cannot
    // pass on the ordinary screens by mistake.
    auto& table = dynamic_cast<GameModule_NewTheme&>(*BannerStrategy::FindGameModule());
    table.OnHintBtnClick();
    // During the tutorial the hint button must suggest no card and explain itself with a tip.
    EXPECT_FALSE(table.suggestCard);
    EXPECT_THAT(TextOf("TipsTextObj_NewTheme"), HasSubstr("tutorial"));
    Shot("alt-tutorial");

    PlayUntil(kGameEnd);
    Show(kGameEnd);
    Tap("EmptyBtn");
    Bid(3);
    PlayUntil("PointModule");
    Tap("NextBtn#");
    Show(kComplete);
    Tap("EmptyBtn");
    AwaitBidBoard();
    EXPECT_THAT(BackStack(), IsEmpty());
}

// The library's host logs an error, which fails the test, when its trees do not know the hands.
TEST_F(TutorialTest, TheRuleBasedAiPlaysItsDealAndTheRoundAfter) {
    options.libraryAi = true;
    Start();
    Tap("YesBtn#");
    Show(kTarget);
    Back();
    PlayUntil(kGameEnd);
    Tap("EmptyBtn");
    Bid(3);
    PlayUntil("PointModule");
    // One line for each card the computer seats play. With 52 cards and 13 of them the user's,
    // that is 39 a round and 78 for the two rounds.
    EXPECT_EQ(TakeLog("[AI]可出牌数量："), 2 * (kDeckSize - kHandSize));
}

TEST_F(TutorialTest, DecliningPlaysItsDealAsAnOrdinaryRoundWithoutTips) {
    Start();
    Tap("NoBtn#");
    AwaitBidBoard();
    // Saying no skips the steps but keeps the prepared deal, which then survives a restart after
    // three turns and can be played to the score board.
    ExpectTutorialDeal();
    Bid(0);
    PlayTurns(3);
    Restart();
    AwaitTurn();
    PlayOutRound();
    AwaitScoreBoard();
}

TEST_F(TutorialTest, ARestartResumesEachStep) {
    options.insetTop = 110;
    options.insetBottom = 90;
    Start();
    AwaitShown(kEntrance);
    RestartAfterKill();
    Tap("YesBtn#");

    // Stops as soon as the bid is made, before the target screen has been dealt with, so the
    // restart has to bring back the same deal, the bid of 2 and that screen.
    RunUntil([] { return Seat(0).hasBeenCallBid; });
    Step();
    RestartAfterKill();
    Show(kTarget);
    ExpectTutorialDeal();
    EXPECT_EQ(Seat(0).bidNumber, 2);

    Step();
    RestartAfterKill();
    PlayUntil(kGameEnd);

    Step();
    RestartAfterKill();
    // Once the game-end screen has been reached, a restart goes straight to an ordinary full hand,
    // still with no round counted.
    AwaitBidBoard();
    EXPECT_EQ(Seat(0).HeldCards().size(), 13u);
    EXPECT_EQ(PlayerAchievement::GetInstance().GetAllRoundCount(), 0);
    EXPECT_TRUE(GuideManager::IsTutorialCompleteGuide());
}

TEST_F(TutorialTest, AnOldVersionsTutorialBeginsAfreshAndTheOldestInstallsSkipIt) {
    // Stores an unfinished tutorial at step 3 together with the version of the first login and
    // that of the last one. The app must be quit first, so that the running game does not work on
    // with the old values.
    const auto pendingSince = [&](int first, int last) {
        Quit();
        EditPrefs([&] {
            Prefs::SetInt(GameData::playGuideKey, 0);
            Prefs::SetInt(GameData::guideStepIndexKey, 3);
            VersionManager::SetFirstLoginVersion(first);
            VersionManager::SetCurrentLoginVersion(last);
        });
        Start();
        AwaitDeal();
    };
    // Leaves a game in progress with 120 and 90 points, which shows below whether the save was
    // kept or dropped.
    StartGame({.totals = SideTotals{{{3, 120}, {1, 90}}}});
    Bid();
    PlayTurns(2);

    // A last login at 10600 resumes the step and keeps the 120 points. One version lower, 10599,
    // starts the tutorial again with its own deal and empty totals.
    pendingSince(10500, 10600);
    EXPECT_TRUE(GuideManager::IsGameEndGuide());
    EXPECT_EQ(Rules().totals[0].points, 120);

    pendingSince(10500, 10599);
    AwaitShown(kEntrance);
    ExpectTutorialDeal();
    EXPECT_EQ(Rules().totals, SideTotals{});

    // A first login at 10000 gets neither the tutorial nor the tips, although the stored settings
    // are otherwise those of the case before.
    pendingSince(10000, 10599);
    EXPECT_FALSE(GuideManager::Get().shouldShowPlayGuide);
    EXPECT_FALSE(GuideManager::Get().shouldShowTipGuide);
}

class TipSpeedTest : public TutorialTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(QuickGame, TipSpeedTest, testing::Bool());

TEST_P(TipSpeedTest, ATipFreezesTheGameUntilItIsClosed) {
    StartWithTips({.quickGame = GetParam(), .firstSeat = 1});
    // The user bids nil while holding s14, which beats all other cards. It must take the trick it
    // is played to, so the nil is sure to break.
    RigHands({"s14 s13 s12", "", "h14 d14 c14", ""});
    Bid(0);
    Show(kTip);
    EXPECT_THAT(TextOf("ContentText#"), HasSubstr("earn 50 points"));
    StepSeconds(5);
    // Five seconds pass without the bidding moving on, because the open tip holds the game still.
    EXPECT_EQ(State(), "chooseBid");

    Back();
    // Closing the tip must bring back the speed the game had, three times normal in a quick game,
    // and not simply set it to 1.
    EXPECT_EQ(Time::Scale(), GetParam() ? 3 : 1);
    PlayUntil("PointModule");
    EXPECT_TRUE(WasShown(GuideTipType::FirstNilBusted));
}

TEST_F(TutorialTest, AFailedBidIsExplainedBeforeTheRoundEnds) {
    StartWithTips({.firstSeat = 1});
    // Seat 1 is sure of a trick with s14, so a bid of 13 cannot be met.
    RigHands({"", "s14 s13 s12", "", ""});
    Bid(13);
    PlayUntil("PointModule");
    EXPECT_THAT(tips, testing::Contains(HasSubstr("loses 130 points")));
    // The score board may come only after the tip is closed, not on top of it.
    EXPECT_THAT(BackStack(), testing::Not(testing::Contains(kTip)));
}

TEST_F(TutorialTest, ATipThatAnotherHeldBackComesAtItsNextOccasion) {
    StartWithTips({.firstSeat = 0});
    // The user holds all the spades and so wins each trick, the first one included.
    RigHands({"s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14", "", "", ""});
    Bid(1);
    RunUntil([] { return State() == "playerTurn" || IsShown(kTip); }, 30, "the end of the bidding");
    // The first trick is now also the one that makes the team's bid.
    Seat(kPartnerSeat).bidNumber = 0;
    PlayUntil("PointModule");
    // Looks only at what follows the tip for the won trick. Were that tip missing, the range would
    // be empty and the check for the delayed one would fail too.
    const auto won = std::ranges::find_if(tips, [](const std::string& tip) { return tip.starts_with("You won the"); });
    EXPECT_THAT(std::vector(won, tips.end()), testing::Contains(HasSubstr("worth 10 points")).Times(1));
}

TEST_F(TutorialTest, APartnersNilIsExplainedWhenItIsBidAndWhenItBreaks) {
    StartWithTips({.firstSeat = 1});
    // The partner bids nil on it.
    RigHands({"", "", "h2 h3 h4 h5 c2 c3 c4 c5 d2 d3 d4 d5 d6", ""});
    // Appears before the user has bid, so it is closed by hand here and does not enter the stored
    // list.
    Show(kTip);
    EXPECT_EQ(TextOf("ContentText#"),
              "Your partner bid Nil and must win no tricks. Cover with your high cards to earn 50 points.");
    Tap(Named(kTip) + "/BGBtn#");
    Bid(3);
    PlayUntil("PointModule");
    CloseScoreBoard();

    // Four sure winners in the partner's hand make it break the nil that is set on it further
    // down.
    RigHands({"", "", "s14 h14 c14 d14 s13 h13 c13 d13", ""});
    Bid(3);
    RunUntil([] { return State() == "playerTurn"; }, 30, "the end of the bidding");
    // The nil that such a hand never bids, so that its first trick breaks it.
    Seat(kPartnerSeat).bidNumber = 0;
    PlayUntil("PointModule");
    EXPECT_THAT(tips, testing::Contains("Your partner won a trick, so the Nil is broken. Your team loses 50 points."));
    // The explanation of a partner's nil was given in the first round and must not come again in
    // the second. The list can show this because the first showing was not recorded in it.
    EXPECT_THAT(tips, testing::Not(testing::Contains(HasSubstr("Your partner bid Nil"))));
    EXPECT_TRUE(WasShown(GuideTipType::PartnerFirstNilBusted));
}

// A tip stops game time, which would leave the round's end frozen behind it: it waits for its next occasion instead.
TEST_F(TutorialTest, ATipDueAtTheRoundsEndWaitsUntilTheScoreBoardIsGone) {
    EditPrefs([] {
        // Marks all the tips as shown, so that only the one whose key is removed later can appear.
        // The loop relies on this value being the last of the enumeration.
        for (int tip = 0; tip <= static_cast<int>(GuideTipType::PartnerFirstNilBusted); ++tip) {
            GuideManager::SetHasShowThisTip(static_cast<GuideTipType>(tip));
        }
    });
    StartWithTips({.quickGame = false, .firstSeat = 0});
    RigHands({"s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14", "", "", ""});
    Bid(3);
    // Leaves one card in each hand, with the user on lead and sure to win again.
    PlayTurns(kTricksPerRound - 1);
    AwaitTurn();
    StepSeconds(1);
    // So the user's first won trick is the last one of the round.
    GameData::DeleteKey(GuideManager::GetTipGuideKey(GuideTipType::FirstTrickWon));
    PlayTurns();
    AwaitShown("RoundCompleteModule");
    // The overlay closing without a tap shows that game time is still running.
    RunUntil([] { return !IsShown("RoundCompleteModule"); }, 10, "the overlay closing by itself");
    AwaitShown("PointModule");
    StepSeconds(3);
    EXPECT_FALSE(IsShown(kTip));
    // The tip must not be marked as shown either, or it would be lost instead of waiting for the
    // next round.
    EXPECT_FALSE(WasShown(GuideTipType::FirstTrickWon));

    CloseScoreBoard();
    RigHands({"s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14", "", "", ""});
    Bid(3);
    // The first trick of the new round is the next occasion, and now the tip may stop the game.
    PlayTurns();
    AwaitShown(kTip);
    EXPECT_TRUE(WasShown(GuideTipType::FirstTrickWon));
}

TEST_F(TutorialTest, SoloHasNoTips) {
    StartWithTips({.mode = GameMode::Solo});
    PlayRound(0);
    // A whole round is played with tips switched on, and yet the mark for the first spades tip
    // stays unset.
    EXPECT_FALSE(WasShown(GuideTipType::FirstSpades));
}

// The pointer screen that the tutorial keeps for a guided bid and a first card.
class PointerScreenTest : public TutorialTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Step, PointerScreenTest, testing::Values(2, 3, 4));

TEST_P(PointerScreenTest, PointsAtWhatTheStepIsAboutAndMovesTheStepOn) {
    const int step = GetParam();
    StartGame({.firstSeat = 0});
    AwaitBidBoard();
    StepSeconds(1);
    // Taken while the board is up, and used for the target, for the text and for the button that
    // must return.
    const int advice = SuggestedBid();
    Vec3 target;
    if (step == 4) {
        Bid(3);
        AwaitTurn();
        // In step 4 the ring belongs 40 units left of the card the simple AI would play, so the
        // user's turn must have come before it is asked.
        target = Seat(0).MySimpleAI().GetDropCard()->GetNode().WorldPosition() + Vec3(-40, 0, 0);
    } else {
        // Steps 2 and 3 point at a button, the advised number or the bid button. The position is
        // read now because step 2 closes the board before the screen opens.
        target = Find(step == 2 ? Format("{0}#", advice) : "Bid#")->WorldPosition() + Vec3(40, -30, 0);
    }
    // The screen's Yes brings the board back.
    if (step == 2) UIManager::GetInstance().CloseModuleWithoutAnime("BidModule");
    // As though the tutorial were under way.
    GuideManager::Get().shouldShowPlayGuide = true;
    GameData::DeleteKey(GameData::playGuideKey);
    // Set before the screen is loaded, which takes its content from the step.
    GuideManager::SetStep(step);
    UIManager::GetInstance().LoadModule("PlayGuideModule", CanvasType::UICanvas);
    Show("PlayGuideModule");
    Shot(Format("PlayGuideModule-{0}", step));
    const Vec3 ring = Find("PlayGuideModule/RingImage#")->WorldPosition();
    EXPECT_NEAR(ring.x, target.x, 0.5f);
    EXPECT_NEAR(ring.y, target.y, 0.5f);
    EXPECT_EQ(IsShown("PlayGuideModule/TextPlate#"), step == 2);
    if (step == 2) EXPECT_EQ(TextOf("ContentText#"), Format("We recommend a bid of {0}.", advice));
    // Opening the screen already moves the step on: 2 becomes 3, 3 becomes 4, and 4 goes back to 1
    // with the guide switched off.
    EXPECT_EQ(GuideManager::Get().playGuideStepIndex, step == 4 ? 1 : step + 1);
    EXPECT_EQ(GuideManager::Get().shouldShowPlayGuide, step != 4);

    // Step 3 is left with No and the others with Yes. Only step 2 keeps the guide going; after the
    // other two it is off and stored as done.
    Tap(step == 3 ? "NoBtn#" : "YesBtn#");
    AwaitGone("PlayGuideModule");
    EXPECT_EQ(GuideManager::Get().shouldShowPlayGuide, step == 2);
    EXPECT_EQ(GameData::GetInt(GameData::playGuideKey, 0), step == 2 ? 0 : 1);
    if (step == 2) AwaitTappable(Format("{0}#", advice));
}

}  // namespace
