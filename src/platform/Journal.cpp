/*
 * Collects entries under one mutex until Take moves them out.
 */
#include "platform/Journal.h"

#include <utility>

namespace platform {

void Journal::Report(Entry entry) {
    const std::scoped_lock lock(mutex_);
    if (on_) entries_.push_back(std::move(entry));
}

std::vector<Journal::Entry> Journal::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(entries_, {});
}

void Journal::TurnOff() {
    const std::scoped_lock lock(mutex_);
    // Entries already reported stay until the next Take.
    on_ = false;
}

}  // namespace platform
