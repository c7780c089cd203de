#pragma once

#include <filesystem>

#include "engine/render/Sprite.h"
#include "framework/SingletonMono.h"
#include "progression/cosmetics/CollectCardFaceInfo.h"

namespace spades {

// The card-face collection and its file "CollectCardFaceInfo.json". A "collect index" is one of kCollectSets.
class CollectCardFaceManager : public SingletonMono<CollectCardFaceManager> {
public:
    static constexpr int collectCardSetCount = static_cast<int>(kCollectSets.size());

    static std::filesystem::path saveFilePath();
    void InitCollectCardFaceInfo();
    void LoadCollectCardFaceInfo();
    void SaveCollectCardFaceInfo() const;

    // kNoSet while none is chosen.
    int curCollectIndex() const { return collectCardFaceInfo_.curCollectIndex; }
    bool hasSelected() const { return curCollectIndex() != kNoSet; }
    bool IsCollecting() const { return hasSelected() && !IsCollectThisAll(curCollectIndex()); }
    bool hasCollectedAll() const { return GetFirstNotCollectCardIndex() == kNoSet; }
    bool IsCollectThisAll(int collectIndex) const { return GetNotCollectCount(collectIndex) == 0; }
    int GetNotCollectCount(int collectIndex) const;
    // By position in the list; null beyond it.
    const CollectCardFaceBean* GetCollectCardFaceBean(int position) const;
    // " 17/52".
    std::string GetCollectInfoString(int collectIndex) const;
    int GetFirstNotCollectCardIndex() const;

    // Collects a missing face of the chosen set and gives its picture, which is empty when there was none to collect.
    Sprite GetARandomUnlockCard(bool save);
    void StartCollectCardFace(int index);
    void StopCollectCardFace() { StartCollectCardFace(kNoSet); }

    // A claimed task's face is owed, in the preferences, until the award dialog has drawn it.
    static void ChangeOwedFaces(int change);
    // Collects, unseen, the faces of an award that was cut short.
    void CollectOwedFaces();

    // The player has played enough, and has been told about the collection.
    bool IsIntroduced() const;
    bool ShouldShowRedPoint() const;
    // On the table, the settings screen and the chooser, as far as they exist.
    static void ShowRedPoints(bool state);
    void TryToShowGuideDialog() const;
    void MarkGuideShown();

private:
    CollectCardFaceInfo collectCardFaceInfo_;
};

}  // namespace spades
