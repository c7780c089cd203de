#pragma once

#include <array>
#include <vector>

#include "core/cards/Card.h"

namespace engine {
class JsonRecord;
}

namespace spades {

// Each observing seat's may-hold table.
using SuitKnowledge = std::array<MayHoldTable, kSeatCount>;

inline constexpr SuitKnowledge kNoSuitKnowledge{kMayHoldAnything, kMayHoldAnything, kMayHoldAnything, kMayHoldAnything};

// One observer's table as the undo file stores it.
struct OnePlayerCardSuitBean {
    MayHoldTable playerCardStateList = kMayHoldAnything;

    void Describe(engine::JsonRecord& r);
};

// All observers' tables as the undo file stores them.
struct AllPlayerCardSuitInfo {
    std::vector<OnePlayerCardSuitBean> playerCardSuitBeanList;

    void Init(const SuitKnowledge& knowledge);
    // An incomplete record knows nothing.
    SuitKnowledge GetCardSuitStateDic() const;

    void Describe(engine::JsonRecord& r);
};

}  // namespace spades
