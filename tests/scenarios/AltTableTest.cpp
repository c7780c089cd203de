#include <gmock/gmock.h>

#include "ai/simple/SimpleAI.h"
#include "core/rules/GameConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "screens/table/SuggestedBid.h"
#include "screens_alt/table/GameModule_NewTheme.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AltTableTest : public test::TableTest {
protected:
    AltTableTest() { options.alternativeScreens = true; }

    static GameModule_NewTheme& Table() {
        return dynamic_cast<GameModule_NewTheme&>(*BannerStrategy::FindGameModule());
    }
};

TEST(SuggestedBidTest, HalvesGoToTheEvenBidAndThePartnershipStaysWithinThirteen) {
    const struct {
        float estimate;
        int partner, bid;
    } cases[]{{4.5f, 0, 4}, {5.5f, 0, 6}, {3.2f, 3, 3}, {2.6f, 0, 3}, {10.5f, 4, 9}, {-1, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(SuggestedBid(c.estimate, c.partner), c.bid) << c.estimate;
}

TEST_F(AltTableTest, TheBidBoardSuggestsABidOnlyWhenAskedToAndShowsTheTeamsTotal) {
    StartGame({.rules = {{kBlindNil}}, .firstSeat = 1});
    GameConst::Get().isBidTip = false;
    AwaitTappable("BlindNil#");
    StepSeconds(0.5f);
    Shot("alt-blind");
    AwaitBidBoard();
    const int partner = Seat(kPartnerSeat).bidNumber;
    EXPECT_FALSE(IsTappable("Bid#"));
    EXPECT_EQ(TextOf("TeamBidText#"), Format("Total bid: {0}", partner));
    EXPECT_FALSE(IsTappable(Format("{0}#", 14 - partner)));
    Tap("2#");
    EXPECT_EQ(TextOf("TeamBidText#"), Format("Total bid: {0}", partner + 2));
    StepSeconds(1);
    Shot("alt-bid");
    Tap("BidTipButton#");
    StepSeconds(1);
    Shot("alt-help");
    EXPECT_THAT(OverflowingTexts(), IsEmpty());

    Restart();
    GameConst::Get().isBidTip = true;
    AwaitBidBoard();
    const int suggested = SuggestedBid();
    Tap("Bid#");
    AwaitTurn();
    EXPECT_EQ(Seat(0).bidNumber, suggested);
}

TEST_F(AltTableTest, ABrokenNilMovesItsFlagAsideAndUndoAndRestartPutThingsBack) {
    StartGame({.mode = GameMode::Solo,
               .rules = {{kBagPenalty}},
               .firstSeat = 0,
               .totals = SideTotals{{{.bags = 7, .points = 57}}}});
    RigHands({"h14 h13", "h2 h3", "h4 h5", "h6 h7"});
    const auto flagHolder = [] { return Find("CallNilFlag0#")->Parent()->Name(); };
    const auto tricksAlpha = [] { return Find("ShowBid0#")->Get<Text>()->GetColor().a; };
    AwaitBidBoard();
    Shot("alt-solo-bid");
    Bid(0);
    AwaitTurn();
    EXPECT_EQ(flagHolder(), "NilFlagRoot0#");
    EXPECT_EQ(tricksAlpha(), 0);
    Shot("alt-solo-nil");

    const auto expectBroken = [&] {
        AwaitTurn();
        StepSeconds(1);
        EXPECT_EQ(flagHolder(), "BurstImage0#");
        EXPECT_EQ(TextOf("ShowBid0#"), "1/0");
        EXPECT_EQ(tricksAlpha(), 1);
        EXPECT_EQ(TextOf("SoloBagCount0#"), "8");
        EXPECT_EQ(TextOf("SoloScoreText0#"), "57");
    };
    Play("h14");
    expectBroken();
    Shot("alt-solo-broken");
    Restart();
    expectBroken();

    Tap(IsShown("Cancel#") ? "Cancel#" : "Cancel_AD#");
    StepSeconds(1);
    AwaitTurn();
    EXPECT_EQ(Seat(0).HeldCards().size(), 13u);
    EXPECT_EQ(flagHolder(), "NilFlagRoot0#");
    EXPECT_EQ(tricksAlpha(), 0);
    EXPECT_EQ(TextOf("SoloBagCount0#"), "7");
}

TEST_F(AltTableTest, TheUndoButtonLooksDisabledWhileItCannotBeUsed) {
    StartGame({.firstSeat = 0});
    const auto undoLooksEnabled = [] {
        return Find(IsShown("Cancel#") ? "Cancel#" : "Cancel_AD#")->Get<Button>()->IsInteractable();
    };
    AwaitBidBoard();
    EXPECT_FALSE(undoLooksEnabled());
    Bid();
    AwaitTurn();
    StepSeconds(1);
    EXPECT_TRUE(undoLooksEnabled());
}

TEST_F(AltTableTest, TheHiddenHintRaisesOneLegalCardUntilACardIsTouched) {
    StartGame({.rules = {{kBagPenalty}}, .firstSeat = 1});
    Bid();
    const Cards legal = AwaitTurn();
    EXPECT_FALSE(IsShown("HintBtn#"));
    StepSeconds(1);
    const CardHandle card = Table().GetSuggestCard();
    EXPECT_THAT(legal, testing::Contains(card));
    const float restY = card->GetNode().AnchoredPosition().y;

    Table().OnHintBtnClick();
    Table().OnHintBtnClick();
    StepSeconds(1);
    EXPECT_EQ(Table().suggestCard, card);
    EXPECT_FLOAT_EQ(card->GetNode().AnchoredPosition().y, restY + 40);
    Shot("alt-hint");
    PlayTurns();
    EXPECT_FALSE(Table().suggestCard);
}

TEST_F(AltTableTest, TheTableIsAMainScreenWithOrWithoutTheBannerAndFallsBackFromAMissingPicture) {
    for (const bool banner : {true, false}) {
        Preset({.newBanner = banner});
        Start();
        AwaitBidBoard();
        EXPECT_TRUE(IsShown("GameModule_NewTheme"));
        EXPECT_THAT(BackStack(), IsEmpty());
        EXPECT_EQ(Table().GetBgSprite(3), Table().GetBgSprite(0));
        Quit();
    }
}

TEST_F(AltTableTest, TheConfirmationDialogsOpenAndGiveTheTableBack) {
    StartGame();
    AwaitBidBoard();
    const std::pair<std::string, const char*> dialogs[]{
        {"QuitGameModule", "BackBtn#"}, {"NewGameModule", "BackBtn#"}, {"RuleAttentionModule", "ContinueBtn#"}};
    for (const auto& [dialog, button] : dialogs) {
        UIManager::GetInstance().LoadModule(dialog, CanvasType::UICanvas);
        AwaitTappable(button);
        EXPECT_THAT(BackStack(), ElementsAre(dialog + "_NewTheme"));
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        Shot("alt-" + dialog);
        Tap(button);
        AwaitGone(dialog + "_NewTheme");
    }
    Bid();
}

}  // namespace
}  // namespace spades
