/*
 * Finds each bitmap a place in a texture: a large one gets a texture to itself, the rest a gap on
 * a shelf of a shared page. Add goes through Reserve, which tries the pages in turn with FindRoom
 * and opens a new one when none has room. Pages and spans hold only weak pointers, so the regions
 * handed out keep textures and places alive, and a place let go is noticed when a later bitmap
 * looks for room.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kLargestShared = 384;
constexpr int kShelfStep = 16;

// A shelf takes bitmaps down to two thirds of its height, so that little of it is lost.
bool Suits(int shelfHeight, int height) {
    // A height of 32 takes shelves from 32 to 48.
    return shelfHeight >= height && shelfHeight <= height * 3 / 2;
}

}  // namespace

Region Atlas::Add(FramedBitmap bitmap) {
    Region region;
    const PixelSize at = Reserve(bitmap.framed.size, region);
    // Steps over the repeated edge: a picture 32 wide, framed to 34 and put at x 0 of a shared
    // page, starts at 1/1024 and spans 32/1024.
    region.uvTopLeft = Vec2(at + 1) / Vec2(region.texture->size);
    region.uvSize = Vec2(bitmap.Size()) / Vec2(region.texture->size);
    region.texture->patches.push_back({at, std::move(bitmap.framed)});
    return region;
}

PixelSize Atlas::Reserve(PixelSize size, Region& region) {
    if (size.x > kLargestShared || size.y > kLargestShared) {
        region.texture = std::make_shared<Texture>(size);
        return {0, 0};
    }

    std::erase_if(pages_, [](const Page& page) { return page.texture.expired(); });
    std::optional<std::pair<Shelf*, PixelSize>> room;
    for (auto page = pages_.begin(); !room && page != pages_.end(); ++page) {
        // The region takes the texture of each page tried, so the loop ends with that of the page
        // that had room.
        room = page->FindRoom(size);
        region.texture = page->texture.lock();
    }
    if (!room) {
        region.texture = std::make_shared<Texture>(PixelSize(kPageSize));
        // A new page always has room, as neither side is above 384 of its 1024.
        room = pages_.emplace_back(Page{region.texture, {}}).FindRoom(size);
    }

    auto& [shelf, at] = *room;
    region.lease = std::make_shared<char>();
    const Span span{at.x, size.x, region.lease};
    // FindGap measures from one span to the next, so they must stay sorted by x.
    shelf->spans.insert(std::ranges::upper_bound(shelf->spans, at.x, {}, &Span::x), span);
    return at;
}

bool Atlas::Shelf::Holds() {
    std::erase_if(spans, [](const Span& span) { return span.lease.expired(); });
    return !spans.empty();
}

std::optional<int> Atlas::Shelf::FindGap(int width) const {
    int x = 0;
    for (const Span& span : spans) {
        // With spans at 0 to 100 and 150 to 200, a width of 40 goes to 100 and a width of 60 to
        // 200.
        if (span.x - x >= width) return x;
        x = span.x + span.width;
    }
    if (kPageSize - x >= width) return x;
    return std::nullopt;
}

// Empty shelves side by side become one, and the empty shelves at the bottom are given up. A bitmap goes into the
// first gap of a shelf that suits its height; else an empty shelf is cut to its height, else a shelf is added.
std::optional<std::pair<Atlas::Shelf*, PixelSize>> Atlas::Page::FindRoom(PixelSize size) {
    // Rounds up to a multiple of 16, so 34 becomes 48.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        // Holds stands first because it must prune every shelf, even one that cannot merge.
        if (!shelves[i].Holds() && kept > 0 && shelves[kept - 1].spans.empty()) {
            shelves[kept - 1].height += shelves[i].height;
        } else {
            if (kept != i) shelves[kept] = std::move(shelves[i]);
            ++kept;
        }
    }
    shelves.resize(kept);
    if (!shelves.empty() && shelves.back().spans.empty()) shelves.pop_back();

    for (Shelf& shelf : shelves) {
        if (shelf.spans.empty() || !Suits(shelf.height, height)) continue;
        if (const auto x = shelf.FindGap(size.x)) return std::pair(&shelf, PixelSize(*x, shelf.y));
    }
    const auto empty = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.spans.empty() && shelf.height >= height; });
    if (empty != shelves.end()) {
        if (!Suits(empty->height, height)) {
            const Shelf rest{empty->y + height, empty->height - height, {}};
            empty->height = height;
            // Inserting may move the shelves in memory, so the cut one is reached from the new
            // one. An empty shelf of 96 cut for 32 leaves 64 below.
            Shelf& cut = *(shelves.insert(empty + 1, rest) - 1);
            return std::pair(&cut, PixelSize(0, cut.y));
        }
        return std::pair(&*empty, PixelSize(0, empty->y));
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > kPageSize) return std::nullopt;
    Shelf& added = shelves.emplace_back(Shelf{y, height, {}});
    return std::pair(&added, PixelSize(0, y));
}

}  // namespace engine
