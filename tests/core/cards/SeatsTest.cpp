/*
 * Checks what the seats hold and what can be worked out from it: sorted hands, suit groups, the
 * highest cards left and each seat's knowledge of the others' suits. Many tests fill a seat with
 * Hold and compare the result as text, in which Groups parts the suits with a bar. Several objects
 * under test are shared instances, so a test changes them first and reads the outcome back from
 * the same place. Avatars, card positions and the hand file are covered as well.
 */
#include <set>

#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/cards/CardPosManager.h"
#include "core/cards/GameCardInfo.h"
#include "core/cards/HandCardManger.h"
#include "core/cards/NewAICardSuitInfo.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "engine/storage/JsonRecord.h"
#include "support/BareTable.h"

namespace spades {
namespace {

using test::CardsNamed;
using test::NamesOf;
using SeatsTest = test::BareTable;

std::string Groups(const CardsBySuit& suits) {
    std::vector<std::string> groups;
    for (const CardsBySuit::Group& group : suits) groups.push_back(NamesOf(group.cards));
    return Join(groups, " | ");
}

TEST_F(SeatsTest, EachSeatGetsItsQuarterOfTheDealSortedForEitherHand) {
    CardList& list = CardList::Get();
    // The guide deal is laid out back to front before it is given out; the hands expected below
    // follow from this arrangement.
    for (int i = 0; i < kDeckSize; ++i) list.newCardList[i] = list.InitialCardList[kGuideCard[kDeckSize - 1 - i]];
    CardController& cards = CardController::GetInstance();
    cards.GiveCardsEachPlayer();

    cards.GiveCardsOrderInHandRight();
    EXPECT_EQ(NamesOf(Seat(3).cardsInHand), "s14 s7 s3 h14 h12 h11 h9 c10 d13 d12 d8 d5 d3");
    EXPECT_EQ(Seat(3).cardsInHand[0]->owner->playerID, 3);

    // This slot held s7. The left-handed order mirrors the right-handed one, yet the empty slot
    // still goes to the end.
    Seat(3).cardsInHand[1] = nullptr;
    cards.GiveCardsOrderInHandLeft();
    EXPECT_EQ(NamesOf(Seat(3).cardsInHand), "d3 d5 d8 d12 d13 c10 h9 h11 h12 h14 s3 s14 -");
}

TEST_F(SeatsTest, HeldSuitsGoShortestFirstAndKeepTheirOrderAsCardsLeave) {
    Hold(1, "s9 c3 s2 h14 d8 s11 c13 h4");
    EXPECT_EQ(Groups(Seat(1).handCardInfoDic), "d8 | c3 c13 | h4 h14 | s2 s9 s11");
    EXPECT_EQ(Groups(Seat(1).GetCardInfoDic()), "d8 | c3 c13 | h4 h14 | s2 s9 s11");

    // d2 and h7 are not held and change nothing. Diamonds lose their last card and their group
    // vanishes, while spades shrink to one card but stay last, because a removal does not sort the
    // groups again.
    for (const CardHandle& card : CardsNamed("s2 s11 d8 d2 h7")) Seat(1).RemoveCardFromHand(card);
    EXPECT_EQ(Groups(Seat(1).handCardInfoDic), "c3 c13 | h4 h14 | s9");
}

TEST_F(SeatsTest, TheCardsLeftAndTheTopOfEachSuit) {
    Hold(0, "d9 s3");
    Hold(2, "s12 h2 d4");
    GameCardInfo::UpdateTopCardDic();
    EXPECT_EQ(Groups(GameCardInfo::Get().leaveCardDic), "d4 d9 | s3 s12 | h2");
    EXPECT_EQ(NamesOf(GameCardInfo::Get().topCardList), "d9 s12 h2");
    EXPECT_FALSE(GameCardInfo::TopCard(CardSuit::Club));
}

TEST_F(SeatsTest, StoredAvatarsReturnAndUnusableOnesAreDrawnAnew) {
    PlayerController& players = PlayerController::GetInstance();
    GameData::SetString(GameData::AiHeadTokenIndexKey, "7;3;19");
    players.InitAiHeadTokenIndex();
    // Slot 0 does not come from the stored text, which holds the other three.
    EXPECT_EQ(players.aiHeadToken, (std::array{0, 7, 3, 19}));

    for (int i = 0; i < 100; ++i) {
        // In turn: nothing, too few, one past the last avatar 23, a negative one, and no numbers.
        // Each comes up 20 times, so that a wrong draw is unlikely to pass by luck.
        GameData::SetString(GameData::AiHeadTokenIndexKey, std::array{"", "7;3", "7;3;24", "-1;3;4", "a;b;c"}[i % 5]);
        players.InitAiHeadTokenIndex();
        const auto& drawn = players.aiHeadToken;
        const std::set<int> distinct(drawn.begin(), drawn.end());
        ASSERT_TRUE(distinct.size() == 4 && *distinct.begin() >= 0 && *distinct.rbegin() < 24);
        ASSERT_EQ(GameData::GetString(GameData::AiHeadTokenIndexKey),
                  Format("{0};{1};{2}", drawn[1], drawn[2], drawn[3]));
    }
}

TEST_F(SeatsTest, EachObserverKnowsWhatWasShownAndWhatItCanCount) {
    constexpr int heart = SuitValue(CardSuit::Heart), club = SuitValue(CardSuit::Club);
    Hold(2, "h2 h3 h4");
    // Ten hearts dropped and three in hand make 13, so seat 2 can tell that nobody else has one.
    GameConst::Get().dropCardCountList[heart] = 10;
    NewAICardSuitInfo::Instance()->UpdateCardSuitInfo(1, club);

    SuitKnowledge expected = kNoSuitKnowledge;
    // Seat 1 is not among the observers: its own table keeps every suit open.
    for (const int observer : {0, 2, 3}) expected[observer][1][club] = false;
    for (const int seat : {0, 1, 3}) expected[2][seat][heart] = false;
    EXPECT_EQ(NewAICardSuitInfo::Instance()->cardSuitStateInfoDic, expected);

    const std::string stored = WriteJson(NewAICardSuitInfo::Instance()->GetAllStateInfo());
    EXPECT_TRUE(stored.starts_with(R"({"playerCardSuitBeanList":[{"player0CardStateList":[true,true,true,true],)"
                                   R"("player1CardStateList":[true,true,true,false],)"));
    EXPECT_EQ(ReadJson<AllPlayerCardSuitInfo>(stored).GetCardSuitStateDic(), expected);
    // A record without the list reads as no knowledge instead of failing.
    EXPECT_EQ(ReadJson<AllPlayerCardSuitInfo>("{}").GetCardSuitStateDic(), kNoSuitKnowledge);
}

TEST_F(SeatsTest, ACardEqualsOnlyItselfOrAnIdenticalCopy) {
    const CardHandle ace = CardsNamed("s14").front();
    EXPECT_TRUE(ace->Equals(*ace));
    EXPECT_FALSE(ace->Equals(*CardsNamed("h14").front()));
    EXPECT_FALSE(ace->Equals(*CardsNamed("s13").front()));
    CardInstance copy;
    copy.cardSuit = ace->cardSuit;
    copy.number = ace->number;
    copy.indexInCardsList = ace->indexInCardsList;
    EXPECT_TRUE(ace->Equals(copy));
    copy.indexInCardsList = 7;
    EXPECT_FALSE(ace->Equals(copy));
}

TEST_F(SeatsTest, AFreshKnowledgeTableLetsEverySeatHoldEverything) {
    NewAICardSuitInfo::Instance()->UpdateCardSuitInfo(1, SuitValue(CardSuit::Club));
    // This makes sure that the shared table has changed, since the fresh one below must not take
    // over its state.
    EXPECT_NE(NewAICardSuitInfo::Instance()->cardSuitStateInfoDic, kNoSuitKnowledge);
    for (const auto& observer : NewAICardSuitInfo::GetANewStateInfoDic()) {
        for (const auto& seat : observer) EXPECT_EQ(seat, (std::array{true, true, true, true}));
    }
}

TEST_F(SeatsTest, TheEarlierSpreadCountsAWideGapAfterAPlayableRunThatEndsTheHand) {
    CardPosManager& positions = CardPosManager::GetInstance();
    positions.SetXYA();
    const HandLayout earlier = positions.CardInHandPosLegal_old(3, 4, 0);
    const HandLayout now = positions.CardInHandPosLegal(3, 4, 0);
    ASSERT_EQ(earlier.size(), 7u);
    // Both begin at the left end of the arc; only the present one reaches its right end.
    EXPECT_NEAR(earlier.back().x, 117.72f, 0.02f);
    EXPECT_NEAR(now.back().x, 117.72f, 0.02f);
    EXPECT_NEAR(now.front().x, 962.28f, 0.02f);
    // The earlier way reckons with four wide gaps, which leaves (844.56 - 4 * 147.15) / 2 = 127.98
    // for a packed one. It then lays three of each, so the front card stops at 943.11, which is
    // 19.17 short of 962.28.
    EXPECT_NEAR(earlier.front().x, 117.72f + 3 * 127.98f + 3 * 147.15f, 0.02f);
    EXPECT_NEAR(earlier[5].x - earlier[6].x, 127.98f, 0.02f);
}

TEST_F(SeatsTest, TheHandFileIsWrittenEmptyAndReadBack) {
    HandCardManger manager;
    manager.handCardInfo.players[2].Hearts = {14, 3};
    manager.SavePlayerMove();
    Step();
    // The hearts set above do not reach the file: SavePlayerMove writes them empty.
    EXPECT_EQ(ReadJson<HandCardInfo>(data.Read("HandCardInfo.json")).players[2].Hearts, std::vector<int>{});

    manager.handCardInfo.players[1].Spades = {14, 7, 2};
    HandCardManger::WriteToFile(WriteJson(manager.handCardInfo));
    Step();
    HandCardManger reader;
    reader.LoadHandCardInfo();
    EXPECT_EQ(reader.handCardInfo.players[1].Spades, (std::vector{14, 7, 2}));

    data.Write("HandCardInfo.json", "");
    // Loading an empty file leaves the hands read before as they are.
    reader.LoadHandCardInfo();
    EXPECT_EQ(reader.handCardInfo.players[1].Spades, (std::vector{14, 7, 2}));
}

}  // namespace
}  // namespace spades
