#include "engine/render/Atlas.h"

namespace engine {

namespace {

constexpr int kLargestShared = 384;
constexpr int kShelfStep = 16;

}  // namespace

Region Atlas::Add(FramedBitmap bitmap) {
    Region region;
    const PixelSize at = Reserve(bitmap.framed.size, region);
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
    Shelf* shelf = nullptr;
    for (auto page = pages_.begin(); !shelf && page != pages_.end(); ++page) {
        shelf = page->FindRoom(size);
        region.texture = page->texture.lock();
    }
    if (!shelf) {
        region.texture = std::make_shared<Texture>(PixelSize(kPageSize));
        shelf = pages_.emplace_back(Page{region.texture, {}}).FindRoom(size);
    }

    region.lease = shelf->lease.expired() ? std::make_shared<char>() : shelf->lease.lock();
    shelf->lease = region.lease;
    shelf->used += size.x;
    return {shelf->used - size.x, shelf->y};
}

Atlas::Shelf* Atlas::Page::FindRoom(PixelSize size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    while (!shelves.empty() && shelves.back().lease.expired()) shelves.pop_back();
    for (Shelf& shelf : shelves) {
        if (shelf.lease.expired()) shelf.used = 0;
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + size.x <= kPageSize) return &shelf;
    }
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    return y + height <= kPageSize ? &shelves.emplace_back(Shelf{y, height, 0, {}}) : nullptr;
}

}  // namespace engine
