#pragma once

namespace spades {

// The numbers are stored, so the order is fixed.
// clang-format off
enum class LanguageType { EN, DE, FR, ES, IT, NL, DA, PT, PL, SE, CS, HU, JP, FI, NO, RU, TH, AR, EST, IND, BD, ZH, ZHT };
// clang-format on

inline constexpr int kLanguageCount = 23;

}  // namespace spades
