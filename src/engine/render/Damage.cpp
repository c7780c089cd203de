#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace engine {

namespace {

float AreaOf(const Rect& rect) {
    return rect.width * rect.height;
}

// Touching counts: merging those loses nothing.
bool Meet(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Positions in `sequence` of a longest strictly increasing subsequence.
std::vector<bool> InLongestRise(const std::vector<std::size_t>& sequence) {
    std::vector<std::size_t> tails;  // positions of the smallest tail of each length
    std::vector<std::size_t> previous(sequence.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto at = std::ranges::lower_bound(tails, sequence[i], {}, [&](std::size_t j) { return sequence[j]; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(sequence.size(), false);
    for (std::size_t i = tails.empty() ? previous.size() : tails.back(); i < previous.size(); i = previous[i]) {
        kept[i] = true;
    }
    return kept;
}

}  // namespace

void DamageRegion::Add(const Rect& rect) {
    if (rect.IsEmpty() || !std::isfinite(rect.x + rect.y + rect.width + rect.height)) return;
    Rect grown = Rect::FromCorners(glm::floor(rect.Min()), glm::ceil(rect.Max()));
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (!Meet(*it, grown)) continue;
            grown = it->Union(grown);
            rects_.erase(it);
            merged = true;
            break;
        }
    }
    rects_.push_back(grown);
    if (rects_.size() > kMostRectangles) MergeClosest();
}

void DamageRegion::Add(const DamageRegion& other) {
    for (const Rect& rect : other.rects_) Add(rect);
}

float DamageRegion::Area() const {
    float area = 0;
    for (const Rect& rect : rects_) area += AreaOf(rect);
    return area;
}

// The pair whose union adds the least area becomes one; that union may meet others, which Add merges in turn.
void DamageRegion::MergeClosest() {
    std::size_t first = 0;
    std::size_t second = 1;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const float added = AreaOf(rects_[i].Union(rects_[j])) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
            if (added < least) std::tie(least, first, second) = std::tuple(added, i, j);
        }
    }
    const Rect merged = rects_[first].Union(rects_[second]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    Add(merged);
}

// A pixel outside the result is covered, in both frames, by the same items drawn alike and in the same order, so it
// comes out the same. Items that kept their looks but not their order are found as those outside a longest run of
// them whose old order still rises.
DamageRegion Changes(const std::vector<DrawnItem>& before, const std::vector<DrawnItem>& now) {
    std::unordered_map<std::uint64_t, std::size_t> earlier;
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) earlier.emplace(before[i].serial, i);

    DamageRegion region;
    std::vector<bool> kept(before.size(), false);
    std::vector<std::size_t> oldOrder;
    std::vector<const DrawnItem*> same;
    for (const DrawnItem& item : now) {
        const auto found = earlier.find(item.serial);
        const DrawnItem* old = found == earlier.end() ? nullptr : &before[found->second];
        if (old && *old == item) {
            kept[found->second] = true;
            oldOrder.push_back(found->second);
            same.push_back(&item);
        } else {
            region.Add(item.bounds);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) region.Add(before[i].bounds);
    }
    const std::vector<bool> inOrder = InLongestRise(oldOrder);
    for (std::size_t i = 0; i < same.size(); ++i) {
        if (!inOrder[i]) region.Add(same[i]->bounds);
    }
    return region;
}

void DamageHistory::Note(std::optional<DamageRegion> frame) {
    frames_.push_front(std::move(frame));
    if (frames_.size() > kFramesKept) frames_.pop_back();
}

std::optional<DamageRegion> DamageHistory::Since(int age) const {
    if (age <= 0 || static_cast<std::size_t>(age) > frames_.size()) return std::nullopt;
    DamageRegion region;
    for (int i = 0; i < age; ++i) {
        if (!frames_[i]) return std::nullopt;
        region.Add(*frames_[i]);
    }
    return region;
}

}  // namespace engine
