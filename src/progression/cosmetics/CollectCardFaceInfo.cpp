/*
 * Defines the stored form of the collection and rebuilds a consistent one from whatever was read.
 * Repaired looks up an entry for each set, and SoundBean derives both face lists from the
 * collected faces alone.
 */
#include "progression/cosmetics/CollectCardFaceInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/storage/JsonRecord.h"

namespace spades {
namespace {

using Beans = std::vector<CollectCardFaceBean>;

// The entry that names the set, or else the one in the set's place if that names no set at all.
CollectCardFaceBean StoredBean(const Beans& stored, std::size_t position) {
    const auto named = std::ranges::find(stored, kCollectSets[position], &CollectCardFaceBean::collectIndex);
    if (named != stored.end()) return *named;
    // An entry naming another set is never borrowed: if the list holds just set 4, set 3 starts
    // empty instead of taking its faces.
    const bool unnamed =
        position < stored.size() && std::ranges::count(kCollectSets, stored[position].collectIndex) == 0;
    return unnamed ? stored[position] : CollectCardFaceBean{};
}

CollectCardFaceBean SoundBean(int set, const CollectCardFaceBean& stored) {
    CollectCardFaceBean bean{.collectIndex = set, .notCollectCardStrList = AllFaceNames()};
    for (const std::string& face : stored.collectCardStrList) {
        // A face counts only if it can still be taken from the missing list, which drops
        // duplicates and unknown names: "s14", "s14", "x9" leaves 1 collected and 51 missing.
        if (std::erase(bean.notCollectCardStrList, face) > 0) bean.collectCardStrList.push_back(face);
    }
    return bean;
}

}  // namespace

std::vector<std::string> AllFaceNames() {
    constexpr int kRanks[]{14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    std::vector<std::string> names;
    for (const char suit : {'s', 'h', 'c', 'd'}) {
        for (const int rank : kRanks) names.push_back(engine::Format("{0}{1}", suit, rank));
    }
    return names;
}

void CollectCardFaceBean::Describe(engine::JsonRecord& r) {
    r("collectIndex", collectIndex);
    r("collectCardStrList", collectCardStrList);
    r("notCollectCardStrList", notCollectCardStrList);
}

void CollectCardFaceInfo::Describe(engine::JsonRecord& r) {
    r("curCollectIndex", curCollectIndex);
    r("hasShownGuideDialog", hasShownGuideDialog);
    r("collectCardFaceList", collectCardFaceList);
    // Applies to reading only, so an empty list can still be written.
    if (r.IsReading() && collectCardFaceList.empty()) throw std::runtime_error("it lists no set");
}

CollectCardFaceInfo CollectCardFaceInfo::Repaired() const {
    CollectCardFaceInfo sound{.hasShownGuideDialog = hasShownGuideDialog};
    for (std::size_t position = 0; position < kCollectSets.size(); ++position) {
        const CollectCardFaceBean bean = SoundBean(kCollectSets[position], StoredBean(collectCardFaceList, position));
        // The choice survives only if it names a known set with faces missing; otherwise it stays
        // kNoSet.
        if (bean.collectIndex == curCollectIndex && !bean.hasCollected()) sound.curCollectIndex = curCollectIndex;
        sound.collectCardFaceList.push_back(bean);
    }
    return sound;
}

}  // namespace spades
