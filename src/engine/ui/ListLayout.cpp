/*
 * Places a node's active children in a line or a grid. Items picks and orders them, ItemSize
 * decides how large each will be, and Measure reports both to the base class, which calls Arrange
 * when they differ. Arranging first adds up the content's size, lets FitAround resize the node and
 * find the starting corner, then places the items one by one.
 */
#include "engine/ui/ListLayout.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The corner is the item's top left one, measured right and down from the list's.
void Place(Node& item, Vec2 corner, Vec2 size) {
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    // Anchored y grows upwards while the corner's grows downwards, hence the minus signs. A 100 by
    // 40 item with a centred pivot and corner (10, 20) gets position (60, -40).
    item.SetAnchoredPosition({corner.x + size.x * item.Pivot().x, -corner.y - size.y * (1 - item.Pivot().y)});
}

}  // namespace

REGISTER_COMPONENT(ListLayout);

void ListLayout::Load(const Fields& fields) {
    fields.ReadEnum("direction", direction_, {"vertical", "horizontal", "grid"});
    // Must precede the reading of valign below, which replaces this default when the field is
    // given.
    if (direction_ == Direction::Horizontal) valign_ = Align::Center;
    fields.Read("columns", columns_);
    fields.Read("cell", cell_);
    fields.Read("spacing", spacing_);
    fields.Read("padding", padding_);
    fields.ReadEnum("align", align_, {"left", "center", "right"});
    fields.ReadEnum("valign", valign_, {"top", "middle", "bottom"});
    fields.Read("stretch", stretch_);
    fields.Read("preferred", preferred_);
    fields.Read("fit", fit_);
    fields.Read("reverse", reverse_);
    fields.Read("centerLastRow", centerLastRow_);
    fields.Read("ignore", ignored_);
}

void ListLayout::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    // Without this UpdateAll could return early, as the spacing is not part of the scene's nodes.
    scene::MarkChanged();
}

std::vector<Node*> ListLayout::Items() const {
    std::vector<Node*> items;
    for (const auto& child : GetNode().ChildView()) {
        if (child->IsActive() && std::ranges::count(ignored_, Handle<Node>(*child)) == 0) items.push_back(child.get());
    }
    if (reverse_) std::ranges::reverse(items);
    return items;
}

Vec2 ListLayout::ItemSize(const Node& item) const {
    Vec2 size = item.Size();
    // Grids stop here: stretch and preferred affect only rows and columns.
    if (direction_ == Direction::Grid) return cell_ == Vec2(0) ? size : cell_;
    if (stretch_) size[1 - Axis()] = Room()[1 - Axis()];
    if (const Handle<Text> text = preferred_ ? item.Get<Text>() : nullptr) size[Axis()] = text->PreferredSize()[Axis()];
    return size;
}

Vec2 ListLayout::Room() const {
    return GetNode().Size() - Vec2(padding_.x + padding_.z, padding_.y + padding_.w);
}

Vec2 ListLayout::Alignment() const {
    // The enum values 0, 1 and 2 become shares of the free space: 0, 0.5 and 1.
    return Vec2(static_cast<int>(align_), static_cast<int>(valign_)) / 2.f;
}

// Gives the top left corner of the content.
Vec2 ListLayout::FitAround(Vec2 content) {
    if (fit_) {
        Vec2 size = GetNode().Size();
        // Adding the difference keeps the padding: a 300 long node with 280 of room and 400 of
        // content becomes 420 long.
        size[Axis()] += content[Axis()] - Room()[Axis()];
        GetNode().SetSize(size);
    }
    return Vec2(padding_.x, padding_.w) + (Room() - content) * Alignment();
}

void ListLayout::Measure(std::vector<float>& inputs) const {
    inputs.insert(inputs.end(), {Room().x, Room().y, spacing_.x, spacing_.y});
    for (const Node* item : Items()) {
        // Part of the address stands for the item, so that a new order is noticed.
        const auto identity = static_cast<float>(reinterpret_cast<std::uintptr_t>(item) / alignof(Node) % (1U << 24U));
        const Vec2 size = ItemSize(*item);
        inputs.insert(inputs.end(), {identity, size.x, size.y});
    }
}

void ListLayout::Arrange() {
    direction_ == Direction::Grid ? ArrangeGrid(Items()) : ArrangeLine(Items());
}

void ListLayout::ArrangeLine(const std::vector<Node*>& items) {
    const int along = Axis();
    const int across = 1 - along;
    Vec2 content = Room();
    // Starts one spacing short because the loop adds one per item: three items of 50 with spacing
    // 10 give -10 + 180 = 170.
    content[along] = items.empty() ? 0 : -spacing_[along];
    for (const Node* item : items) content[along] += ItemSize(*item)[along] + spacing_[along];

    Vec2 next = FitAround(content);
    for (Node* item : items) {
        const Vec2 size = ItemSize(*item);
        Vec2 corner = next;
        corner[across] += (content[across] - size[across]) * Alignment()[across];
        Place(*item, corner, size);
        next[along] += size[along] + spacing_[along];
    }
}

void ListLayout::ArrangeGrid(const std::vector<Node*>& items) {
    // Starting from 1 keeps the division by the pitch below from being one by zero when items have
    // no size and there is no spacing.
    Vec2 cell(1);
    for (const Node* item : items) cell = glm::max(cell, ItemSize(*item));
    const Vec2 pitch = cell + spacing_;
    // The last column needs no spacing after it, so one is added to the room: (320 + 10) / 110
    // gives 3 columns of 100.
    const int columns = columns_ > 0 ? columns_ : std::max(1, static_cast<int>((Room().x + spacing_.x) / pitch.x));
    const int count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;

    // With no items there are no rows, and the clamp keeps the height from becoming minus one
    // spacing.
    const Vec2 origin = FitAround(glm::max(Vec2(columns, rows) * pitch - spacing_, 0.f));
    for (int i = 0; i < count; ++i) {
        const Vec2 size = ItemSize(*items[i]);
        // Half the empty cells of the last row: 7 items in 3 columns leave 2 empty, so the seventh
        // moves right by one cell.
        const float indent = centerLastRow_ && i / columns == rows - 1 ? (rows * columns - count) / 2.f : 0;
        Place(*items[i], origin + Vec2(i % columns + indent, i / columns) * pitch + (cell - size) / 2.f, size);
    }
}

}  // namespace engine
