/*
 * Plays whole rounds at the table and checks that an undo or a restart brings back what was there.
 * Picture turns cards, bids, scores and layers into text, and PictureOfTurn adds the snapshot
 * stack. A test takes one picture, disturbs the game with an undo, a kill or a damaged file, and
 * compares a second picture with the first. The stack in CancelManager and its copy in kUndoFile
 * link these steps. Pictures compare only at rest, so Picture waits before it reads.
 */
#include <cmath>
#include <set>
#include <tuple>

#include "core/cards/CardList.h"
#include "core/rules/GameData.h"
#include "core/undo/CancelManager.h"
#include "engine/scene/Screen.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "support/BareTable.h"
#include "support/Process.h"
#include "support/TableTest.h"

namespace spades {
namespace {

constexpr const char* kUndoFile = "PlayerMove.json";
// Nine bags on each side leave one extra bag to bring on the penalty in the first test, and the
// uneven points would show totals that a restart swapped or lost.
const SideTotals kTotals{{{.bags = 9, .points = 70}, {.bags = 9, .points = 40}}};

// In the pile only being in view or not is noted, so order and exact place there do not affect a
// comparison. Elsewhere the numbers are rounded to hide tiny float differences. An angle of -90
// becomes (-90 + 360) % 360 = 270, the same text as 270 itself.
std::string Describe(const CardInstance& card) {
    const Node& node = card.GetNode();
    const std::string& place = node.Parent()->Name();
    if (node.Parent() == CardList::Pile()) {
        return Format("{0} pile {1}", node.Name(), node.WorldRect().x > Screen::kReferenceWidth ? "away" : "in view");
    }
    return Format("{0} {1}[{2}] at {3},{4} turned {5} scale {6} face {7} tint {8}", node.Name(), place,
                  node.SiblingIndex(), std::lround(node.AnchoredPosition().x), std::lround(node.AnchoredPosition().y),
                  (std::lround(node.Rotation().z) + 360) % 360, std::lround(node.Scale().x * 100),
                  card.isShowingCardFace, std::lround(card.cardImage->GetColor().r * 100));
}

class UndoTest : public test::TableTest {
protected:
    UndoTest() {
        EditPrefs([] { GameData::SetUndoCount(1000); });
    }

    static GameModule& Table() { return *BannerStrategy::FindGameModule(); }
    void Undo() { Tap(Table().GetCancelBtnWidget()); }

    // The file is put together from each snapshot's own text; it must read as the whole stack written at once.
    void ExpectTheFileHoldsTheStack() {
        Json whole;
        whole.Add("cancelList", ToJson(CancelManager::GetInstance().Snapshots()));
        EXPECT_EQ(data.Read(kUndoFile), whole.Write(JsonStyle::Indented));
    }

    // Every card and counter, once the table has come to rest.
    std::string Picture() {
        StepSeconds(1.2f);
        std::string picture;
        for (const CardHandle& card : CardList::Get().InitialCardList) picture += Describe(*card) + "\n";
        for (int seat = 0; seat < kSeatCount; ++seat) {
            picture += Format("seat {0}: {1} nil {2} {3} bubble {4}\n", seat, TextOf(Format("ShowBid{0}#", seat)),
                              Find(Format("CallNilFlag{0}#", seat))->Get<Image>()->IsEnabled(),
                              TextOf(Format("CallNilLoseText{0}#", seat)), Table().playerBidObjList[seat]->IsActive());
        }
        for (const char* name : {"OurBidText#", "TheirBidText#", "OurCurScore#", "TheirCurScore#", "OurBagText#"}) {
            if (IsShown(name)) picture += TextOf(name) + " ";
        }
        // The child counts catch leftovers, such as an object that an undone play added to a layer
        // and did not remove.
        for (const char* layer : {"EmoRoot#", "SBRoot#", "CardRoot#"}) {
            picture += Format("\n{0} holds {1}", layer, Find(layer)->ChildCount());
        }
        return picture;
    }

    // The same at the user's turn, with all that the game remembers of it.
    std::string PictureOfTurn() {
        AwaitTurn();
        const auto& stack = CancelManager::GetInstance().Snapshots();
        // The newest snapshot is written in full and the older ones count by number alone; back()
        // needs a stack that is not empty.
        return Picture() + Format("\n{0} snapshots\n", stack.size()) + WriteJson(stack.back(), JsonStyle::Indented);
    }

    // Plays the card again and again, and presses undo a frame later each time, until the next turn has begun.
    void UndoAtEveryMoment(const std::string& card) {
        const std::string before = PictureOfTurn();
        const int trick = Rules().turnsCount;
        // The place is looked up once, before any play, so the tap in the loop falls on the
        // counted frame instead of waiting for the button.
        const Vec2 button = AwaitTappable(Table().GetCancelBtnWidget()->GetNode().Name());
        const auto nextTurn = [&] { return Rules().turnsCount > trick && State() == "playerTurn"; };
        // The loop ends after three tries that reached the next turn, so undo is pressed during
        // the trick and also just after it.
        for (int frames = 0, framesInNextTurn = 0; framesInNextTurn < 3; ++frames) {
            Play(card);
            Step(frames);
            if (nextTurn()) ++framesInNextTurn;
            const std::string moment = Format("{0} frames after the play, in {1}", frames, State());
            Game().Tap(button);
            // Held cards plus tricks played make a full hand at the start of a turn. With 13 cards
            // and trick 0, 12 held cards give 12 + 0 < 13, so the card is still out and the tap
            // had no effect; after a working undo the sum is 13 again.
            if (Seat(kUserSeat).HeldCards().size() + trick < kHandSize) {
                // The button rests while a trick is collected.
                RunUntil(nextTurn);
                Undo();
            }
            ASSERT_EQ(PictureOfTurn(), before) << moment;
        }
        PlayOutRound();
    }

    // "Player1HandCard#/h7" for every card that a second process shows in a hand or on the table.
    std::set<std::string> CardsInSecondProcess() {
        // The second process uses the same data folder, so the caller ends its own game first and
        // starts it again only when this one has quit.
        test::DriveProcess second(data.Path());
        second.Send("step 400");
        const Json answer = second.Send("nodes");
        EXPECT_EQ(answer.At("state").AsText(), "playerTurn");
        std::set<std::string> cards;
        for (const Json& node : answer.At("nodes").Items()) {
            const std::filesystem::path path = node.At("path").AsText();
            const std::string place = path.parent_path().filename();
            if (place.ends_with("HandCard#") || place.starts_with("DropPos")) cards.insert(place / path.filename());
        }
        second.Send("quit");
        EXPECT_EQ(second.Wait(), 0) << second.Errors();
        return cards;
    }

    static std::set<std::string> CardsHere() {
        std::set<std::string> cards;
        for (const CardHandle& card : CardList::Get().InitialCardList) {
            const Handle<Node> place = card->Parent();
            if (place != CardList::Pile()) cards.insert(place->Name() + "/" + card->GetNode().Name());
        }
        return cards;
    }
};

TEST_F(UndoTest, AtAnyMomentOfATrickThatBreaksANilAndCostsABagPenalty) {
    StartGame({.rules = {{kBagPenalty}}, .firstSeat = 0, .totals = kTotals});
    // The other seats hold a heart and must follow suit, so the user's h14 takes the trick against
    // a bid of zero.
    RigHands({"h14", "h2", "h3", "h4"});
    Bid(0);
    UndoAtEveryMoment("h14");
}

TEST_F(UndoTest, AtAnyMomentOfATrickThatBreaksSpades) {
    StartGame({.newBanner = false, .firstSeat = 0});
    // The second seat holds all the spades and so no heart, which forces a spade onto the led h14.
    RigHands({"h14", "s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14"});
    Bid();
    UndoAtEveryMoment("h14");
}

TEST_F(UndoTest, AtAnyMomentOfATrickThatAnotherSeatHasLed) {
    StartGame({.mode = GameMode::Solo, .firstSeat = 2});
    Bid();
    // The loop then plays on until a turn of the user finds cards on the table; its condition
    // waits for the turn before it reads the pool.
    PlayTurns(3);
    while (AwaitTurn(), Rules().cardsInDropPool.empty()) PlayTurns();
    UndoAtEveryMoment(AwaitTurn().front()->GetNode().Name());
}

TEST_F(UndoTest, GoesBackTurnByTurnToTheBid) {
    StartGame({.firstSeat = 2});
    AwaitBidBoard();
    const std::string bidding = Picture();
    Bid(0);
    std::vector<std::string> turns;
    for (int turn = 0; turn < 12; ++turn) {
        // Each picture is taken before its turn is played, so after 12 turns the table stands at a
        // thirteenth and the first undo must give the twelfth picture.
        turns.push_back(PictureOfTurn());
        if (turn % 4 == 0) ExpectTheFileHoldsTheStack();
        PlayTurns();
    }
    AwaitTurn();
    for (; !turns.empty(); turns.pop_back()) {
        Undo();
        ASSERT_EQ(PictureOfTurn(), turns.back()) << "turn " << turns.size();
        if (turns.size() % 4 == 0) ExpectTheFileHoldsTheStack();
    }
    Undo();
    AwaitBidBoard();
    EXPECT_EQ(Picture(), bidding);

    PlayRound(2);
    EXPECT_EQ(Seat(kUserSeat).bidNumber, 2);
}

TEST_F(UndoTest, ARestartAtAnyTurnResumesAtThatTurn) {
    StartGame({.mode = GameMode::Comp, .firstSeat = 1, .totals = kTotals});
    BidBlindNil();
    for (int turn = 0; turn < kTricksPerRound; ++turn) {
        SCOPED_TRACE(Format("turn {0}", turn));
        const std::string before = PictureOfTurn();
        // The cards are noted before an odd turn plays one, because the game resumes from the
        // snapshot of the turn's start.
        const std::set<std::string> cards = CardsHere();
        // A card that is played but whose trick is not over is played again.
        if (turn % 2 == 1) PlayTurns();
        Kill();
        EXPECT_EQ(CardsInSecondProcess(), cards);
        Start();
        ASSERT_EQ(PictureOfTurn(), before);
        ExpectTheFileHoldsTheStack();
        PlayTurns();
    }
    PlayOutRound();
    EXPECT_TRUE(Seat(kUserSeat).isBlindNil);
    EXPECT_EQ(Rules().totals, kTotals);
}

TEST_F(UndoTest, ARestartDuringTheBiddingAsksForTheBidAgain) {
    StartGame({.firstSeat = 2});
    AwaitBidBoard();
    const std::string bidding = Picture();
    Bid();
    Restart();
    AwaitBidBoard();
    EXPECT_EQ(Picture(), bidding);

    // The stored stack can be undone like any other.
    Bid();
    PlayTurns();
    AwaitTurn();
    Restart();
    AwaitTurn();
    // One turn was played, so the first undo returns to the first turn and the second to the bid.
    Undo();
    Undo();
    AwaitBidBoard();
    EXPECT_EQ(Picture(), bidding);
    PlayRound();
}

TEST_F(UndoTest, OnlyAFreshDealLetsARoundCountAgain) {
    EditPrefs([] { GameData::SetHasCountRound(true); });
    StartGame({.firstSeat = 0});
    Bid();
    AwaitTurn();
    EXPECT_FALSE(GameData::HasCountRound());

    // As when the game was closed between the round's end and its score board.
    GameData::SetHasCountRound(true);
    // Neither resuming the stored round nor undoing its bid may clear the flag, or the same round
    // could count twice.
    Restart();
    AwaitTurn();
    Undo();
    Bid();
    EXPECT_TRUE(GameData::HasCountRound());
}

TEST_F(UndoTest, AnUnusableFileDealsTheRoundAfreshAndKeepsTheScores) {
    const auto damaged = [this](auto damage) {
        std::vector<CancelInit> stack;
        // The damage is done to parsed snapshots and written back as valid JSON, so these cases
        // test the check of the contents and not the parser.
        FromJson(Json::Parse(data.Read(kUndoFile)).At("cancelList"), stack);
        damage(stack);
        data.Write(kUndoFile, Json(Json::Object{{"cancelList", ToJson(stack)}}).Write());
    };
    // With whether the file is damaged, and so set aside with a warning.
    const std::tuple<const char*, std::function<void()>, bool> damages[] = {
        {"missing", [&] { std::filesystem::remove(data.Path() / kUndoFile); }, false},
        {"empty", [&] { data.Write(kUndoFile, ""); }, true},
        {"cut short", [&] { data.Write(kUndoFile, data.Read(kUndoFile).substr(0, 900)); }, true},
        {"no snapshot", [&] { damaged([](auto& stack) { stack.clear(); }); }, false},
        {"no bid", [&] { damaged([](auto& stack) { stack.erase(stack.begin()); }); }, true},
        {"no such card", [&] { damaged([](auto& stack) { stack.back().cardsInHandsEachPlayer[0][0] = 99; }); }, true},
        {"an older snapshot has a hand twice",
         [&] { damaged([](auto& stack) { stack[0].cardsInHandsEachPlayer[1] = stack[0].cardsInHandsEachPlayer[0]; }); },
         true},
    };
    StartGame({.firstSeat = 3, .totals = kTotals});
    Bid();
    AwaitTurn();
    for (const auto& [name, damage, setAside] : damages) {
        SCOPED_TRACE(name);
        // The game is closed first so that it cannot write the file again over the damage.
        Quit();
        damage();
        Start();
        // A resumed round would stand at a turn, so being asked for a bid shows a fresh deal.
        // Playing on to the turn also gives the next case a new file to damage.
        Bid();
        AwaitTurn();
        EXPECT_EQ(TakeLog("PlayerMove.json cannot be read"), setAside ? 1 : 0);
        EXPECT_EQ(CardsHere().size(), kDeckSize);
        EXPECT_EQ(Rules().firstMovePlayerIndex, 3);
        EXPECT_EQ(Rules().totals, kTotals);
        EXPECT_EQ(TextOf("OurCurScore#"), "70");
    }
    PlayOutRound();
}

}  // namespace
}  // namespace spades
