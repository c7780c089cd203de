#include "framework/fsm/Condition.h"

#include <algorithm>

#include "framework/Prelude.h"

namespace spades {

bool DelegeteTool::DelegateContainsMethod(std::span<const Condition> conditions, const Condition& condition) {
    const bool contained = std::ranges::find(conditions, condition) != conditions.end();
    if (contained) LogWarning("委托中包含该方法...");
    return contained;
}

}  // namespace spades
