/*
 * Keeps the stack of table snapshots behind both undo and the resuming of a stored round. Push
 * captures the table, AddItem appends the snapshot and its JSON text, and the file is rewritten.
 * Cancel takes a snapshot off the stack, calls ReadPro on it and then lays out cards and widgets
 * to match; LoadPlayerMove fills the stack from the file and goes the same way with gameLoad true.
 * cancelList_ and written_ must keep the same length and order, because the file is put together
 * from written_ alone.
 */
#include "core/undo/CancelManager.h"

#include <algorithm>
#include <stdexcept>

#include "ai/adapters/LibraryHost.h"
#include "ai/simple/SimpleAI.h"
#include "core/cards/CardController.h"
#include "core/cards/CardPile.h"
#include "core/cards/GameCardInfo.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/table/BidModule.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

constexpr const char* kListKey = "cancelList";

std::filesystem::path File() {
    return files::InDataFolder(CancelManager::kFileName);
}

GameModule& Table() {
    return *BannerStrategy::FindGameModule();
}

// The bid comes first, then the turns.
bool IsPossibleStack(const std::vector<CancelInit>& stack) {
    // The first element is told apart by its address, which works because the lambda takes its
    // argument by reference. CallBid, DropCard, DropCard can pass; a second CallBid or a leading
    // DropCard cannot. An empty stack passes too, since all_of holds for no elements.
    return std::ranges::all_of(stack, [&](const CancelInit& snapshot) {
        const CancelType expected = &snapshot == &stack.front() ? CancelType::CallBid : CancelType::DropCard;
        return snapshot.cancelType == expected && snapshot.IsPossible();
    });
}

// Empty when the file is missing or of no use.
std::vector<CancelInit> ReadStack() {
    const auto setAside = [](std::string_view fault) {
        files::SetAside(File(), fault);
        return std::vector<CancelInit>();
    };
    try {
        // An empty file is damaged too: a saved stack, even one without snapshots, is never empty.
        const std::optional<std::string> text = files::Read(File());
        // A missing file is the normal case of no stored round, so nothing is set aside.
        if (!text) return {};
        std::vector<CancelInit> stack;
        FromJson(Json::Parse(*text).At(kListKey), stack);
        if (IsPossibleStack(stack)) return stack;
        return setAside("it holds an impossible turn");
    } catch (const std::runtime_error& error) {
        // Unreadable, and set aside just as an impossible one is.
        return setAside(error.what());
    }
}

void LayOutTurn() {
    AnimationManager& flow = *AnimationManager::Instance();
    flow.IncreaseDisLegalCards();
    // ReadPro has run by now, so the drop pool is that of the restored turn.
    for (const CardHandle& card : GameController::GetInstance().cardsInDropPool) {
        Node& node = card->GetNode();
        // The parent comes first, because the position set next is relative to it: zero puts the
        // card right on its owner's spot. A card of player 2 goes under DropPos2#.
        node.SetParent(Table().FindWidget("DropPos{0}#", card->owner->playerID));
        node.SetLocalPosition(Vec3(0));
        node.SetRotation(0);
        node.SetScale(1);
        card->ShowReallyCardFace();
        // Cancel has emptied this pool beforehand; otherwise cards of the abandoned turn would
        // stay in it beside these.
        flow.inDropCardsPool.push_back(card);
    }
    flow.SetMaxCardBright(true);
    for (const auto& tie : Table().tieWidgetList) tie->MyCanvasGroup().SetAlpha(1);
    Table().SetShowBidBoard(false, false, false);
    Table().OnLoadGameLight();
}

void LayOutBidding() {
    AnimationManager& flow = *AnimationManager::Instance();
    Table().SetShowBidBoardInit();
    flow.FanOutUserHand(0.1f);
    for (const CardHandle& card : PlayerController::Seat(kUserSeat).HeldCards()) card->SetMaxCardColor(true);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Table().tieWidgetList[seat]->MyCanvasGroup().SetAlpha(0);
        // Seats that had already bid get their bubble back. The user's seat is left out, as the
        // user is about to bid again.
        if (seat != kUserSeat && PlayerController::Seat(seat).hasBeenCallBid) flow.ShowBidBubble(seat);
    }
}

void RefreshCardKnowledge() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        PlayerInfo& player = PlayerController::Seat(seat);
        // Done for the user's hand as well; the AI updates after the check below concern the other
        // seats only.
        player.InitHandCardInfo();
        if (seat == kUserSeat) continue;
        player.MySimpleAI().UpdateCardText();
        player.MySimpleAI().UpdateCardSuitInfo(kNoSuit, seat == kSeatCount - 1);
    }
    GameCardInfo::UpdateTopCardDic();
}

// As the snapshot stands in the file: at the list's depth, two levels in.
std::string WriteNested(const CancelInit& snapshot) {
    // Eight spaces go in after each line break, so a line that Write indents by 4 ends up at 12.
    // The first line gets none here, because SavePlayerMove puts the indent in front of it.
    std::string text;
    for (const char c : ToJson(snapshot).Write(JsonStyle::Indented)) {
        text += c;
        if (c == '\n') text += "        ";
    }
    return text;
}

}  // namespace

void CancelManager::Push(CancelType type) {
    CancelInit snapshot;
    snapshot.cancelType = type;
    snapshot.SetPro();
    AddItem(std::move(snapshot), true);
}

void CancelManager::AddItem(CancelInit item, bool save) {
    // The text is made before the item is moved from. With save false the stack grows but the file
    // stays as it was until the next save.
    written_.push_back(WriteNested(item));
    cancelList_.push_back(std::move(item));
    if (save) SavePlayerMove();
}

void CancelManager::Clear() {
    if (GameData::IsPlayingLastGame()) return;
    cancelList_.clear();
    written_.clear();
}

// The only way a single snapshot leaves the stack, so that both vectors shrink together. The stack
// must not be empty.
void CancelManager::PopBack() {
    cancelList_.pop_back();
    written_.pop_back();
}

// The top snapshot is the start of the user's latest turn. While that turn is still open, going back means the one
// before. Either way the state machine takes the restored snapshot again.
CancelInit CancelManager::GetLastItem(bool gameLoad) {
    // With a bid and turns 1 and 2 on the stack and turn 2 still open, turn 2 is dropped, the file
    // is saved with two snapshots, and turn 1 is returned, leaving the bid. Had the user already
    // played in turn 2, turn 2 itself would be returned. A lone snapshot is never skipped, and
    // neither is the top one when a stored round is loaded.
    const bool turnIsOpen = cancelList_.back().turnsCount == GameController::GetInstance().turnsCount &&
                            !PlayerController::Seat(kUserSeat).hasBeenDropCard;
    const bool skipTop = !gameLoad && turnIsOpen && cancelList_.size() > 1;
    if (skipTop) PopBack();
    // Saved with the restored snapshot still on top, so that the file always has a turn to resume at.
    if (skipTop) SavePlayerMove();
    // Moving out leaves an empty shell on top, which PopBack then removes along with its text.
    // From here the stack is one shorter than the file until the snapshot is pushed again.
    CancelInit snapshot = std::move(cancelList_.back());
    PopBack();
    return snapshot;
}

void CancelManager::Cancel(bool gameLoad) {
    if (IsEmpty()) {
        Log("No Move Can Be Cancel");
        return;
    }
    // Has to precede the restoring, or steps queued for the abandoned position could still act on
    // the restored one.
    if (!gameLoad) GameFSM::Instance()->DropPendingSteps();
    const CancelInit snapshot = GetLastItem(gameLoad);
    // Everything below reads the restored game data, such as the drop pool and the seats' bids, so
    // the layout cannot come first.
    snapshot.ReadPro();

    AnimationManager& flow = *AnimationManager::Instance();
    flow.inDropCardsPool.clear();
    for (int seat = 1; seat < kSeatCount; ++seat) flow.PlaceComputerHand(PlayerController::Seat(seat));
    if (snapshot.cancelType == CancelType::DropCard) {
        LayOutTurn();
    } else {
        LayOutBidding();
    }
    // Last, as it works from the hands that have just been restored.
    RefreshCardKnowledge();
}

void CancelManager::LoadPlayerMove() {
    cancelList_ = ReadStack();
    written_.clear();
    // Text is built anew from the parsed snapshots, which brings written_ back in step with
    // cancelList_ before anything is popped or saved.
    for (const CancelInit& snapshot : cancelList_) written_.push_back(WriteNested(snapshot));
    if (IsEmpty()) {
        GameFSM::Instance()->isReShuffle = true;
    } else {
        LoadLastGameState();
        library_host::StartRound();
    }
}

void CancelManager::LoadLastGameState() {
    // Must be read before Cancel, which takes one snapshot off. A stored bid and one turn give a
    // size of 2 here but 1 afterwards, which would look like a round still in the bidding.
    const bool reachedPlay = cancelList_.size() > 1;
    GameData::SetShouldShowNewGameMode(reachedPlay);
    Cancel(true);
    CardController::GetInstance().alreadyGiveCard = true;
    pile::MoveOffTable();
    if (reachedPlay) {
        GameFSM::Instance()->hasBeenChooseBid = true;
        GameFSM::Instance()->SetTurn(true);
    } else if (GuideManager::IsTargetGuide()) {
        GuideManager::SetGuideBidState();
    } else {
        BidModule::OpenBidDialog(true);
    }
    Table().FindWidget("MenuBottom#")->MyCanvasGroup().SetBlocksRaycasts(true);
}

// The text is what writing {kListKey: stack} indented gives.
void CancelManager::SavePlayerMove() const {
    // The doubled braces are Format's way of writing a single literal brace.
    std::string text = Format("{{\n    \"{0}\": [", kListKey);
    // The first snapshot is recognised by its address and gets no comma in front. This relies on
    // iterating by reference.
    for (const std::string& snapshot : written_)
        text += (&snapshot == written_.data() ? "\n        " : ",\n        ") + snapshot;
    // An empty stack closes on the same line as [] and otherwise the bracket stands on a line of
    // its own, as the indented style has it.
    text += written_.empty() ? "]\n}" : "\n    ]\n}";
    files::Replace(File(), text);
}

void CancelManager::DeleteFile() {
    files::Remove(File());
}

}  // namespace spades
