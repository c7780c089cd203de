/*
 * Plays the game by posting taps and back keys, one move at a time. Act runs before each frame,
 * notes the table's state and, when the pause is over, tries to play a card, then to bid, and
 * otherwise to leave the screen it is on.
 */
#include "drive/AutoPlayer.h"

#include "core/cards/PlayerController.h"
#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "engine/input/Input.h"

namespace drive {
namespace {

using namespace engine;

constexpr float kSecondsBetweenMoves = 0.3f;

void Tap(Vec2 pixel) {
    Input::PostPointerDown(pixel);
    Input::PostPointerUp(pixel);
}

bool TapFirstOf(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const auto target = FindTappable(name)) {
            Tap(target->pixel);
            return true;
        }
    }
    return false;
}

// The order is the priority: a number is tapped only while `Bid#` cannot be.
bool Bid() {
    return TapFirstOf({"IfBlindNil#/No#", "BidBoard#/Bid#", "BidBoard#/3#", "BidBoard#/1#", "BidBoard#/0#"});
}

}  // namespace

void AutoPlayer::Act() {
    // Compares the old state with the new, so a score board that stays up counts once. It comes
    // before the pause check, so that no frame goes unnoticed.
    if (std::exchange(state_, Driver::State()) != "finishGame" && state_ == "finishGame") ++roundsFinished_;
    untilNextMove_ -= Time::RealDelta();
    if (untilNextMove_ > 0) return;
    untilNextMove_ = kSecondsBetweenMoves;
    if (PlayCard() || Bid()) {
        triesToLeave_ = 0;
    } else {
        LeaveScreen();
    }
}

bool AutoPlayer::PlayCard() {
    if (state_ != "playerTurn") return false;
    const auto& legal = spades::PlayerController::Seat(spades::kUserSeat).legalCards;
    const int count = static_cast<int>(legal.size());
    // Starts at a random card and goes round: with 5 cards and a start of 3, it tries 3, 4, 0, 1,
    // 2.
    for (int i = 0, first = random_.Below(count); i < count; ++i) {
        if (TapFirstOf({"Player0HandCard#/" + legal[(first + i) % count]->GetNode().Name()})) return true;
    }
    return false;
}

// The back key closes nearly everything. What it does not (the tutorial's pages, an advert) gets a tap now and then.
void AutoPlayer::LeaveScreen() {
    constexpr int kTriesPerTap = 8;
    // Tries 1 to 7 press back, the eighth taps a random button.
    if (++triesToLeave_ % kTriesPerTap != 0) {
        if (!Driver::BackStack().empty()) Input::PostKey(Key::Back);
        return;
    }
    std::vector<NodeInfo> buttons = ListNodes(Listing::Tappable);
    // Keeps the random taps off the table and off the dialog for quitting.
    std::erase_if(buttons, [](const NodeInfo& button) {
        return button.path.starts_with("GameCanvas") || button.path.find("QuitGameModule") != std::string::npos;
    });
    if (buttons.empty()) return;
    // Whatever is listed as tappable has a point to tap.
    if (const std::optional<Vec2>& tap = buttons[random_.Below(static_cast<int>(buttons.size()))].tap) Tap(*tap);
}

}  // namespace drive
