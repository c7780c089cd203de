/*
 * Creates the four seat nodes once and gives each seat an avatar number. The user's number is read
 * from HeadInfoManger on either path, while the opponents' three come from the stored text or,
 * when that does not parse, from a random draw that is stored in turn. CreatePlayers must run
 * before Seat, which dereferences the handle.
 */
#include "core/cards/PlayerController.h"

#include <algorithm>
#include <optional>

#include "ai/simple/SimpleAI.h"
#include "core/rules/GameData.h"
#include "engine/core/Random.h"
#include "progression/profile/HeadInfoManger.h"

namespace spades {

namespace {

constexpr int kAvatarCount = 24;

using OpponentAvatars = std::array<int, kSeatCount - 1>;

// Empty unless the text is three avatar numbers joined by ";".
std::optional<OpponentAvatars> ParseAvatars(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ";");
    OpponentAvatars avatars;
    if (pieces.size() != avatars.size()) return {};
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        // A piece that is no number becomes -1 and fails the range check, so one bad piece rejects
        // the whole text: "4;17;23" passes, "4;17;24" does not.
        avatars[i] = ParseInt(pieces[i]).value_or(-1);
        if (avatars[i] < 0 || avatars[i] >= kAvatarCount) return {};
    }
    return avatars;
}

}  // namespace

void PlayerController::CreatePlayers() {
    if (!playerInfos[kUserSeat]) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const Handle<Node> node = Node::Create(Format("Player{0}", seat));
            playerInfos[seat] = node->Add<PlayerInfo>(seat);
            node->Add<SimpleAI>();
        }
    }
    // Runs after the loop, so all four seats exist when partners are set.
    SetAIPartner();
}

void PlayerController::SetAIPartner() {
    for (const Handle<PlayerInfo>& player : playerInfos) player->MySimpleAI().SetPartner();
}

void PlayerController::InitAiHeadTokenIndex() {
    aiHeadToken[kUserSeat] = HeadInfoManger::CurItemIndex();
    if (const auto stored = ParseAvatars(GameData::GetString(GameData::AiHeadTokenIndexKey))) {
        std::ranges::copy(*stored, aiHeadToken.begin() + 1);
    } else {
        RandomAiHeadTokenIndex();
    }
}

void PlayerController::RandomAiHeadTokenIndex() {
    aiHeadToken[kUserSeat] = HeadInfoManger::CurItemIndex();
    for (auto avatar = aiHeadToken.begin() + 1; avatar != aiHeadToken.end(); ++avatar) {
        // Draws again while an earlier seat, the user included, has the number: with 5 and 9
        // taken, seat 2 repeats on either.
        do {
            *avatar = Random().Below(kAvatarCount);
        } while (std::find(aiHeadToken.begin(), avatar, *avatar) != avatar);
    }
    GameData::SetString(GameData::AiHeadTokenIndexKey,
                        Format("{0};{1};{2}", aiHeadToken[1], aiHeadToken[2], aiHeadToken[3]));
}

}  // namespace spades
