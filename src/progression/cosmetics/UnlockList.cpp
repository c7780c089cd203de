/*
 * Keeps one flag per item, 1 for usable and 0 for locked, and stores the whole list under one
 * preference key.
 */
#include "progression/cosmetics/UnlockList.h"

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "progression/cosmetics/StoredCounts.h"

namespace spades {
namespace {
constexpr std::string_view kSeparator = ";";
constexpr int kFreeThemes = 1;
constexpr int kFreeCardBacks = 4;
}  // namespace

UnlockList UnlockList::Themes() {
    return {GameData::unlockThemeKey, GameConst::kLastBuiltInTheme + 1, kFreeThemes};
}

UnlockList UnlockList::CardBacks() {
    return {GameData::unlockCardBackKey, GameConst::kCardBackCount, kFreeCardBacks};
}

UnlockList::UnlockList(const char* key, int count, int freeCount) : key_(key), freeCount_(freeCount), states_(count) {
    LoadCounts(key, kSeparator, states_);
    // Forces every entry to 0 or 1, whatever was stored. With one free item, a stored "0;1;2"
    // becomes 1, 1, 0, and entries the text lacks stay locked.
    for (int i = 0; i < count; ++i) states_[i] = i < freeCount || IsUnlocked(i) ? 1 : 0;
}

void UnlockList::Unlock(int index) {
    states_.at(index) = 1;
    Save();
}

void UnlockList::Save() const {
    SaveCounts(key_, kSeparator, states_);
}

}  // namespace spades
