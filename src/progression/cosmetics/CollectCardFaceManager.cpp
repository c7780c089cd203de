/*
 * Keeps the card-face collection in memory and writes changes to its file. Loading repairs the
 * stored data first, and the drawing of faces relies on the resulting list of one entry per set.
 * Faces still owed from an interrupted award are counted in the preferences and collected right
 * after loading. Other screens ask this class for progress and get told through ShowRedPoints when
 * their markers should change.
 */
#include "progression/cosmetics/CollectCardFaceManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "framework/assets/SpriteManger.h"
#include "framework/storage/FileIOTools.h"
#include "framework/ui/UIManager.h"
#include "progression/cosmetics/ChangeThemModule.h"
#include "progression/profile/PlayerAchievement.h"
#include "screens/menus/SettingModule.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {
namespace {

constexpr const char* kOwedFacesKey = "OwedCardFaces";

int OwedFaces() {
    // Limits a stored count to 0 to 52, which also bounds the loop in CollectOwedFaces.
    return std::clamp(Prefs::GetInt(kOwedFacesKey), 0, kFacesPerSet);
}

bool HasPlayedEnough() {
    constexpr int kGamesBeforeGuide = 3;
    return PlayerAchievement::GetInstance().GetAllGameCount() >= kGamesBeforeGuide;
}

}  // namespace

std::filesystem::path CollectCardFaceManager::saveFilePath() {
    return files::InDataFolder("CollectCardFaceInfo.json");
}

void CollectCardFaceManager::InitCollectCardFaceInfo() {
    LoadCollectCardFaceInfo();
    CollectOwedFaces();
}

void CollectCardFaceManager::LoadCollectCardFaceInfo() {
    const auto stored = FileIOTools::LoadJsonInfo<CollectCardFaceInfo>(saveFilePath()).value_or(CollectCardFaceInfo{});
    collectCardFaceInfo_ = stored.Repaired();
    // With no readable file the default has an empty list, so it differs from the repaired copy
    // and the file gets written.
    if (collectCardFaceInfo_ != stored) SaveCollectCardFaceInfo();
}

void CollectCardFaceManager::SaveCollectCardFaceInfo() const {
    FileIOTools::SaveJsonInfo(saveFilePath(), collectCardFaceInfo_);
}

const CollectCardFaceBean* CollectCardFaceManager::GetCollectCardFaceBean(int position) const {
    const auto& sets = collectCardFaceInfo_.collectCardFaceList;
    return position >= 0 && position < std::ssize(sets) ? &sets[position] : nullptr;
}

int CollectCardFaceManager::GetNotCollectCount(int collectIndex) const {
    // Set numbers become list positions by subtraction, 3 to 0 and 4 to 1, so kCollectSets must
    // stay consecutive. Any other index, kNoSet included, finds no entry and counts as 52 missing.
    const CollectCardFaceBean* set = GetCollectCardFaceBean(collectIndex - kCollectSets.front());
    return set ? static_cast<int>(set->notCollectCardStrList.size()) : kFacesPerSet;
}

std::string CollectCardFaceManager::GetCollectInfoString(int collectIndex) const {
    return Format(" {0}/{1}", kFacesPerSet - GetNotCollectCount(collectIndex), kFacesPerSet);
}

int CollectCardFaceManager::GetFirstNotCollectCardIndex() const {
    const auto& sets = collectCardFaceInfo_.collectCardFaceList;
    const auto open = std::ranges::find_if_not(sets, &CollectCardFaceBean::hasCollected);
    return open == sets.end() ? kNoSet : open->collectIndex;
}

Sprite CollectCardFaceManager::GetARandomUnlockCard(bool save) {
    // Past this check the chosen set has at least one missing face to draw from.
    if (!IsCollecting()) return {};
    CollectCardFaceBean& set = collectCardFaceInfo_.collectCardFaceList.at(curCollectIndex() - kCollectSets.front());
    auto& missing = set.notCollectCardStrList;
    const auto drawn = missing.begin() + Random().Below(static_cast<int>(missing.size()));
    // Copied before the erase, which invalidates the iterator.
    set.collectCardStrList.push_back(*drawn);
    missing.erase(drawn);
    if (set.hasCollected()) collectCardFaceInfo_.curCollectIndex = kNoSet;
    if (save) SaveCollectCardFaceInfo();
    // Uses the set's own index, because the current one has just been cleared if this was the last
    // face.
    return SpriteManger::GetCardFaceSprite(set.collectCardStrList.back(), set.collectIndex);
}

void CollectCardFaceManager::StartCollectCardFace(int index) {
    collectCardFaceInfo_.curCollectIndex = index;
    SaveCollectCardFaceInfo();
}

void CollectCardFaceManager::ChangeOwedFaces(int change) {
    // Never stores less than zero: 1 owed with a change of -3 gives 0.
    Prefs::SetInt(kOwedFacesKey, std::max(OwedFaces() + change, 0));
}

void CollectCardFaceManager::CollectOwedFaces() {
    for (int owed = OwedFaces(); owed > 0 && !hasCollectedAll(); --owed) {
        // Completing a set clears the choice, so the next face moves on to the other. With 1 face
        // missing in set 3 and 3 owed, one goes to set 3 and two to set 4.
        if (!IsCollecting()) StartCollectCardFace(GetFirstNotCollectCardIndex());
        GetARandomUnlockCard(true);
    }
    // Faces left over when both sets are complete lapse here.
    Prefs::DeleteKey(kOwedFacesKey);
}

bool CollectCardFaceManager::IsIntroduced() const {
    return collectCardFaceInfo_.hasShownGuideDialog && HasPlayedEnough();
}

bool CollectCardFaceManager::ShouldShowRedPoint() const {
    return IsIntroduced() && !hasSelected() && !hasCollectedAll();
}

void CollectCardFaceManager::ShowRedPoints(bool state) {
    const UIManager& screens = UIManager::GetInstance();
    if (const auto table = BannerStrategy::FindGameModule()) table->OnRedPointStateChanged(state);
    if (const auto settings = screens.FindModule<SettingModule>("SettingModule"))
        settings->OnRedPointStateChanged(state);
    if (const auto chooser = screens.FindModule<ChangeThemModule>("ChangeThemModule"))
        chooser->OnRedPointStateChanged(state);
}

void CollectCardFaceManager::TryToShowGuideDialog() const {
    if (collectCardFaceInfo_.hasShownGuideDialog || !HasPlayedEnough()) return;
    // The dialog itself calls MarkGuideShown once it opens.
    UIManager::GetInstance().LoadModule("CollectCardFaceGuideModule", CanvasType::UICanvas);
}

void CollectCardFaceManager::MarkGuideShown() {
    collectCardFaceInfo_.hasShownGuideDialog = true;
    SaveCollectCardFaceInfo();
}

}  // namespace spades
