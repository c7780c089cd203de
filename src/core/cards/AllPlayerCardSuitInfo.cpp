/*
 * Converts suit knowledge between the array used in play and the record kept for undo. Init stores
 * the observers' tables in seat order, and GetCardSuitStateDic relies on that order to put them
 * back.
 */
#include "core/cards/AllPlayerCardSuitInfo.h"

#include "engine/core/Strings.h"
#include "engine/storage/JsonRecord.h"

namespace spades {

void OnePlayerCardSuitBean::Describe(engine::JsonRecord& r) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // These keys, player0CardStateList and so on, are part of the stored format.
        r(engine::Format("player{0}CardStateList", seat), playerCardStateList[seat]);
    }
}

void AllPlayerCardSuitInfo::Init(const SuitKnowledge& knowledge) {
    playerCardSuitBeanList.clear();
    for (const MayHoldTable& table : knowledge) playerCardSuitBeanList.push_back({table});
}

SuitKnowledge AllPlayerCardSuitInfo::GetCardSuitStateDic() const {
    SuitKnowledge knowledge = kNoSuitKnowledge;
    // Fewer than four tables would put the loop below out of range.
    if (playerCardSuitBeanList.size() < knowledge.size()) return knowledge;
    for (int seat = 0; seat < kSeatCount; ++seat) knowledge[seat] = playerCardSuitBeanList[seat].playerCardStateList;
    return knowledge;
}

void AllPlayerCardSuitInfo::Describe(engine::JsonRecord& r) {
    r("playerCardSuitBeanList", playerCardSuitBeanList);
}

}  // namespace spades
