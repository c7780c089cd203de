#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

// The arithmetic of experience and levels.
namespace spades {

inline constexpr int kMaxLevel = 99;

// Entry i is the total experience at which level i + 2 begins. No total reaches the last one.
// clang-format off
inline constexpr std::array<int, kMaxLevel> kLevelThresholds{
    10, 32, 67, 117, 182, 262, 367, 492, 648, 830,
    1038, 1285, 1571, 1896, 2260, 2663, 3118, 3625, 4184, 4795,
    5458, 6186, 6979, 7837, 8760, 9748, 10814, 11958, 13180, 14480,
    15858, 17327, 18887, 20538, 22280, 24113, 26050, 28091, 30236, 32485,
    34838, 37308, 39895, 42599, 45420, 48358, 51426, 54624, 57952, 61410,
    64998, 68729, 72603, 76620, 80780, 85096, 89568, 94196, 98993, 103959,
    109107, 114450, 120001, 125773, 131779, 138032, 144545, 151331, 158403, 165774,
    173457, 181465, 189811, 198508, 207569, 217007, 226835, 237066, 247713, 258789,
    270307, 282280, 294721, 307643, 321059, 334982, 349425, 364401, 379923, 396004,
    412657, 429895, 447731, 466178, 485249, 504957, 525315, 546336, std::numeric_limits<int>::max()};
// clang-format on

inline constexpr int kMaxExp = kLevelThresholds.back() - 1;

// How far a total has come inside a level.
struct ExpInfo {
    std::int64_t gained = 0;
    std::int64_t size = 0;

    // Of a progress bar.
    constexpr float Fill() const {
        return size > 0 ? std::clamp(static_cast<float>(gained) / static_cast<float>(size), 0.f, 1.f) : 0;
    }
    bool operator==(const ExpInfo&) const = default;
};

constexpr int LevelOf(int exp) {
    return 1 + static_cast<int>(std::ranges::upper_bound(kLevelThresholds, std::min(exp, kMaxExp)) -
                                kLevelThresholds.begin());
}

constexpr ExpInfo ExpInLevel(int level, int exp) {
    if (level < 1 || level > kMaxLevel) return {};
    const std::int64_t start = level == 1 ? 0 : kLevelThresholds[level - 2];
    return {exp - start, kLevelThresholds[level - 1] - start};
}

}  // namespace spades
