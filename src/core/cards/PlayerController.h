#pragma once

#include <array>

#include "core/cards/PlayerInfo.h"
#include "framework/Singleton.h"

namespace spades {

// The four seats and their avatars.
class PlayerController : public Singleton<PlayerController> {
public:
    // Empty until the first round starts.
    std::array<Handle<PlayerInfo>, kSeatCount> playerInfos;
    // Each seat's avatar.
    std::array<int, kSeatCount> aiHeadToken{};

    static PlayerInfo& Seat(int seat) { return *GetInstance().playerInfos.at(seat); }

    // Makes the seats once, and pairs the partners each time.
    void CreatePlayers();
    void SetAIPartner();
    // Restores the opponents' avatars of the game in progress, or draws new ones.
    void InitAiHeadTokenIndex();
    void RandomAiHeadTokenIndex();
};

}  // namespace spades
