#include <algorithm>
#include <filesystem>

#include "core/rules/GameData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "support/TableTest.h"

namespace test {
namespace {

using namespace spades;

class BidBoardTest : public TableTest {
protected:
    static int HighestNumberOffered() {
        int number = kTricksPerRound;
        while (!IsTappable(Format("BidBoard#/{0}#", number))) --number;
        return number;
    }
    static auto FaceUpCards() {
        return std::ranges::count_if(Seat(0).HeldCards(), [](CardHandle card) { return card->isShowingCardFace; });
    }
};

TEST_F(BidBoardTest, OnlyTheLastPickIsMarkedAndConfirmed) {
    StartGame({.firstSeat = 0});
    AwaitBidBoard();
    EXPECT_FALSE(IsTappable("Bid#"));
    EXPECT_EQ(TextOf("BidText#"), "Bid");

    Tap("BidBoard#/5#");
    Tap("BidBoard#/3#");
    Step(2);
    EXPECT_EQ(drive::FindNodes("WhiteEdge").size(), 1u);
    EXPECT_TRUE(IsShown("3#/WhiteEdge"));
    EXPECT_EQ(TextOf("BidText#"), "Bid 3");

    Tap("Bid#");
    EXPECT_EQ(TextOf("PlayerCallBid0#"), "Bid 3");
    AwaitTurn();
    EXPECT_FALSE(IsShown("BidModule"));
    EXPECT_EQ(TextOf("ShowBid0#"), "0/3");
    EXPECT_EQ(TextOf("OurBidText#"), Format("0/{0}", 3 + Seat(2).bidNumber));
}

TEST_F(BidBoardTest, APartnerWhoHasBidLimitsTheNumbers) {
    struct Case {
        GameMode mode;
        bool partnerHasBid;
        int partnerBid;
        int highest;
    };
    for (const Case& c :
         {Case{GameMode::Part, true, 4, 9}, Case{GameMode::Part, true, 13, 0}, Case{GameMode::Part, true, 0, 13},
          Case{GameMode::Part, false, 4, 13}, Case{GameMode::Solo, true, 4, 13}}) {
        SCOPED_TRACE(Format("partner bid {0}, highest {1}", c.partnerBid, c.highest));
        EditPrefs([] { Prefs::DeleteAll(); });
        StartGame({.mode = c.mode, .firstSeat = 0});
        AwaitBidBoard();
        Seat(2).hasBeenCallBid = c.partnerHasBid;
        Seat(2).bidNumber = c.partnerBid;
        Tap("BidBoard#/0#");
        EXPECT_EQ(HighestNumberOffered(), c.highest);
        EXPECT_EQ(TextOf("BidText#"), "Bid Nil");
        Quit();
    }
}

TEST_F(BidBoardTest, BlindNilIsBidUnseenAndItsBreakCostsDouble) {
    StartGame({.rules = {{kBlindNil, kBigNilBonus}}, .firstSeat = 0});
    RigHands({"s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2"});
    AwaitTappable("BlindNil#");
    EXPECT_FALSE(IsShown("BidBoard#"));
    EXPECT_EQ(FaceUpCards(), 0);

    BidBlindNil();
    EXPECT_EQ(TextOf("PlayerCallBid0#"), "Blind Nil");
    EXPECT_EQ(GameData::GetInt(GameData::isPlayer0BlindNil), 1);
    AwaitTurn();
    EXPECT_FALSE(IsShown("BidModule"));
    EXPECT_EQ(FaceUpCards(), kHandSize);

    PlayTurns();
    RunUntil([] { return TextOf("ShowBid0#") == "1/0"; });
    EXPECT_EQ(TextOf("CallNilLoseText0#"), "-200");
}

TEST_F(BidBoardTest, DecliningBlindNilShowsTheCardsAndTheNumbers) {
    StartGame({.rules = {{kBlindNil}}, .firstSeat = 0});
    Tap("IfBlindNil#/No#");
    AwaitGone("IfBlindNil#");
    RunUntil([] { return FaceUpCards() == kHandSize; });

    Bid(0);
    EXPECT_EQ(TextOf("PlayerCallBid0#"), "Nil");
    EXPECT_FALSE(Seat(0).isBlindNil);
}

TEST_F(BidBoardTest, RemindsAnIdleUserAndGivesWayToHelpAndMenus) {
    StartGame({.firstSeat = 0});
    AwaitBidBoard();
    StepSeconds(14);
    EXPECT_FALSE(IsShown("TipsTextObj"));
    AwaitShown("BidModule/TipsTextObj", 2);

    Tap("BidTipButton#");
    AwaitTappable("EmptyButton#");
    EXPECT_FALSE(IsTappable("BidBoard#/3#"));
    Tap("EmptyButton#");
    AwaitTappable("BidBoard#/3#");

    BannerStrategy::FindGameModule()->isLookingOther = true;
    Step();
    EXPECT_FALSE(IsTappable("BidBoard#/3#"));
    EXPECT_EQ(Find("BidModule")->Get<CanvasGroup>()->Alpha(), 0);
    BannerStrategy::FindGameModule()->isLookingOther = false;

    Bid(3);
    AwaitGone("TipsTextObj", 0.5f);
}

TEST_F(BidBoardTest, TheIdleTipLeavesEverySeatInSight) {
    for (const bool alternative : {false, true}) {
        SCOPED_TRACE(alternative ? "alternative" : "plain");
        options.alternativeScreens = alternative;
        StartGame({.firstSeat = 0});
        AwaitBidBoard();
        const std::string tip = alternative ? "TipsTextObj_NewTheme" : "TipsTextObj";
        StepSeconds(14);
        AwaitShown(tip, 2);
        StepSeconds(1.5f);
        Shot(Format("idle-tip-{0}", alternative ? "alt" : "plain"));
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Rect avatar = Find(Format("HeadImage{0}#", seat))->WorldRect();
            EXPECT_TRUE(Find(tip)->WorldRect().Intersection(avatar).IsEmpty()) << seat;
        }
        Quit();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
    }
}

TEST_F(BidBoardTest, ReDealSpendsAFreeUseAndIsGoneOnceTheUserHasBid) {
    StartGame({.firstSeat = 0});
    ShuffleStrategy::Get().isShuffleADUser = true;
    const Hand firstHand = Seat(0).cardsInHand;
    // The clock's millisecond seeds a deal, so the two must not be whole seconds apart.
    AwaitTappable("ShuffleAdBtn#");
    Step(7);
    Tap("ShuffleAdBtn#");
    AwaitGone("BidBoard#");
    AwaitTappable("ShuffleAdBtn#");
    EXPECT_NE(Seat(0).cardsInHand, firstHand);
    EXPECT_EQ(GameData::ShuffleCount(), 2);

    Bid(3);
    AwaitTurn();
    Tap(BannerStrategy::FindGameModule()->GetCancelBtnWidget());
    AwaitBidBoard();
    EXPECT_FALSE(IsShown("ShuffleAdBtn#"));
}

// With and without the permanent banner, and above a bottom inset.
TEST_F(BidBoardTest, TheReDealButtonCoversNoCardOfTheHand) {
    for (const bool banner : {false, true}) {
        for (const int inset : {0, 90}) {
            options.insetBottom = inset;
            StartGame({.newBanner = banner, .firstSeat = 0});
            ShuffleStrategy::Get().isShuffleADUser = true;
            AwaitTappable("ShuffleAdBtn#");
            const Rect button = Find("ShuffleAdBtn#")->WorldRect();
            for (const CardHandle& card : Seat(0).HeldCards()) {
                const Rect face = card->GetNode().WorldRect();
                const bool apart = face.Max().y <= button.Min().y || button.Max().y <= face.Min().y ||
                                   face.Max().x <= button.Min().x || button.Max().x <= face.Min().x;
                EXPECT_TRUE(apart) << "banner " << banner << ", inset " << inset << ": " << card->GetNode().Name();
            }
            Quit();
            std::filesystem::remove_all(data.Path());
            std::filesystem::create_directories(data.Path());
        }
    }
}

}  // namespace
}  // namespace test
