/*
 * Unlocks titles by level: UpdateUnlockTitle stores the highest index reached, and the newest
 * title and the distance to the next go by that stored index, so it has to run after the level
 * changes.
 */
#include "progression/profile/TitleManager.h"

#include "core/rules/GameData.h"
#include "framework/l10n/LanguageService.h"
#include "progression/profile/PlayerRank.h"

namespace spades {

namespace {

constexpr const char* kTitleIndexKey = "UnLockTitleCount";
constexpr const char* kRedPointKey = "ShowRedPoint";

struct LastUnlock {
    bool hasNewTitle = false;
};

}  // namespace

int TitleManager::HasUnlockTitleIndex() {
    return GameData::GetInt(kTitleIndexKey);
}

void TitleManager::SetHasUnlockTitleIndex(int index) {
    GameData::SetInt(kTitleIndexKey, index);
}

bool TitleManager::ShowRedPoint() {
    return GameData::GetBool(kRedPointKey, false);
}

void TitleManager::SetShowRedPoint(bool show) {
    GameData::SetBool(kRedPointKey, show);
}

void TitleManager::UpdateUnlockTitle() {
    // Level 12 is below 15 at index 3, so index 2 is reached; level 10 itself also gives 2.
    const auto firstLocked = std::ranges::upper_bound(unlockLevelList, PlayerRank::Get().lelvel);
    const int reached = static_cast<int>(firstLocked - unlockLevelList.begin()) - 1;
    const bool isNew = HasUnlockTitleIndex() < reached;
    PerRun<LastUnlock>().hasNewTitle = isNew;
    // The stored index only rises here, and several titles passed at once count as one unlock.
    if (!isNew) return;
    SetHasUnlockTitleIndex(reached);
    SetShowRedPoint(true);
}

bool TitleManager::HasGetNewTitle() {
    return PerRun<LastUnlock>().hasNewTitle;
}

std::string TitleManager::GetTitleStr(int index) {
    return Tr(titleList[std::clamp(index, 0, kLastTitle)]);
}

int TitleManager::GetUnlockLevel(int index) {
    return unlockLevelList[std::clamp(index, 0, kLastTitle)];
}

int TitleManager::GetXLevelToNextLevel() {
    const int index = HasUnlockTitleIndex();
    // At level 12 with index 2 stored this gives 15 - 12 = 3. After the last title nothing is
    // missing.
    return index >= kLastTitle ? 0 : GetUnlockLevel(index + 1) - PlayerRank::Get().lelvel;
}

}  // namespace spades
