#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Not per run: a handle left over from an earlier run must still read as stale.
struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> unused{0};
};

Slots& TheSlots() {
    static auto* slots = new Slots;  // Never destroyed, because objects may die during static destruction.
    return *slots;
}

}  // namespace

bool detail::IsAlive(Identity identity) {
    return TheSlots().generations[identity.slot] == identity.generation;
}

void detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error(Format("Use of an empty or stale handle ({0})", TypeName(pointerType)));
}

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    identity_ = {slots.unused.back(), slots.generations[slots.unused.back()]};
    slots.unused.pop_back();
}

Object::~Object() {
    ++TheSlots().generations[identity_.slot];
    TheSlots().unused.push_back(identity_.slot);
}

}  // namespace engine
