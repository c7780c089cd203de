#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class JsonRecord;
}

namespace spades {

// The card-face designs that are earned face by face.
inline constexpr int kHalloweenSet = 3;
inline constexpr int kSeasonSet = 4;
inline constexpr std::array kCollectSets{kHalloweenSet, kSeasonSet};
inline constexpr int kNoSet = -1;
inline constexpr int kFacesPerSet = 52;

// "s14", "s2" to "s13", then hearts, clubs and diamonds likewise.
std::vector<std::string> AllFaceNames();

struct CollectCardFaceBean {
    int collectIndex = 0;
    // In the order they were collected.
    std::vector<std::string> collectCardStrList;
    std::vector<std::string> notCollectCardStrList;

    bool hasCollected() const { return notCollectCardStrList.empty(); }

    void Describe(engine::JsonRecord& r);
    bool operator==(const CollectCardFaceBean&) const = default;
};

struct CollectCardFaceInfo {
    int curCollectIndex = kNoSet;
    bool hasShownGuideDialog = false;
    // In the order of kCollectSets.
    std::vector<CollectCardFaceBean> collectCardFaceList;

    // A copy with one entry per set, in which each face is either collected or missing. Whatever is sound is kept.
    CollectCardFaceInfo Repaired() const;

    // Reading throws when the list is empty.
    void Describe(engine::JsonRecord& r);
    bool operator==(const CollectCardFaceInfo&) const = default;
};

}  // namespace spades
