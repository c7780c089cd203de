#pragma once

#include <array>
#include <string_view>

namespace Vantrel::Exp::AI {

// Play goes Player, Opponent1, Opponent2, Opponent3; Player and Opponent2 sit opposite each other.
enum class Player { Opponent1, Opponent2, Opponent3, Player };
enum class Suit { HEARTS, CLUBS, DIAMONDS, SPADES };
enum class SpadeMode { Solo, Partner };
// A seat as seen from another: the one before it, after it, opposite it, or itself.
enum class OtherPlayerType { Up, Down, Partner, Self };

inline constexpr std::array kPlayers{Player::Opponent1, Player::Opponent2, Player::Opponent3, Player::Player};
inline constexpr std::array kSuits{Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS, Suit::SPADES};
inline constexpr std::array kSideSuits{Suit::HEARTS, Suit::CLUBS, Suit::DIAMONDS};
inline constexpr int kPlayerCount = kPlayers.size();

// One value for each of the four values of an enumeration.
template <class Key, class T>
struct EnumArray : std::array<T, 4> {
    T& operator[](Key key) { return this->at(static_cast<std::size_t>(key)); }
    const T& operator[](Key key) const { return this->at(static_cast<std::size_t>(key)); }
};
template <class T>
using ByPlayer = EnumArray<Player, T>;
template <class T>
using BySuit = EnumArray<Suit, T>;

inline constexpr ByPlayer<std::string_view> kPlayerNames{{"Opponent1", "Opponent2", "Opponent3", "Player"}};
inline constexpr BySuit<std::string_view> kSuitNames{{"HEARTS", "CLUBS", "DIAMONDS", "SPADES"}};

// Ranks are 1 (the ace) to 13 (the king).
inline constexpr int kAceRank = 1;
inline constexpr int kQueenRank = 12;
inline constexpr int kKingRank = 13;
// Below every rank.
inline constexpr int kNoRank = -1;

// The rank as a number that compares the way the cards do.
constexpr int AceHigh(int rank) {
    return rank == kAceRank ? kKingRank + 1 : rank;
}

namespace DealerExtensions {

constexpr Player After(Player player, int steps) {
    return static_cast<Player>((static_cast<int>(player) + steps) % kPlayerCount);
}
constexpr Player Next(Player player) {
    return After(player, 1);
}
constexpr Player Opposite(Player player) {
    return After(player, 2);
}
constexpr Player Pre(Player player) {
    return After(player, 3);
}

constexpr Player OtherPlayer(Player self, OtherPlayerType otherType) {
    switch (otherType) {
        case OtherPlayerType::Up: return Pre(self);
        case OtherPlayerType::Down: return Next(self);
        case OtherPlayerType::Partner: return Opposite(self);
        default: return self;
    }
}

// A seat counts as its own enemy.
constexpr bool IsEnemy(Player player, Player other) {
    return other != Opposite(player);
}

// 0 for Player and Opponent2, else 1.
constexpr int Team(Player player) {
    return (static_cast<int>(player) + 1) % 2;
}

}  // namespace DealerExtensions

}  // namespace Vantrel::Exp::AI
