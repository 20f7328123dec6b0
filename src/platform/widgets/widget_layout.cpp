/*
 * Sizes and places one widget's children in two passes that share their helpers. MeasureChildren
 * reports how large the content wants to be, and ArrangeChildren later gives each child its
 * rectangle inside the padding. Both gather the children in the flow as items whose sizes include
 * margins; the margins come off again only when a child is placed. Children outside the flow count
 * for nothing in measuring and are placed by their anchors.
 */
#include "platform/widgets/widget_layout.h"

namespace torvane {
namespace {

constexpr int kX = 0, kY = 1;

// Stretch falls in with Center, so a child of fixed size in a stretching row or column is centred.
float Fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

}  // namespace

// Under Anchors only Floating() takes a child out of the flow, since being anchored is normal
// there; in a row, column or grid, being anchored does so too.
bool WidgetLayout::IsInFlow(const Widget& child) const {
    return !child.floating && (parent.flow == Widget::Flow::Anchors || !child.anchored);
}

Vec2 WidgetLayout::OuterSize(Widget& child, float availableWidth) {
    return Widget::Measure(child, availableWidth - child.margin.Total().x) + child.margin.Total();
}

std::vector<WidgetLayout::Item> WidgetLayout::NaturalItems(float availableWidth) const {
    std::vector<Item> items;
    for (Widget* child : parent.ActiveChildren()) {
        if (IsInFlow(*child)) items.push_back({child, OuterSize(*child, availableWidth)});
    }
    return items;
}

// Starts one gap below zero because the loop adds a gap after each item: three items of 100 with a
// gap of 10 give -10 + 330 = 320.
float WidgetLayout::Length(const std::vector<Item>& items, int axis) const {
    float length = items.empty() ? 0 : -parent.gap;
    for (const Item& item : items) length += item.size[axis] + parent.gap;
    return length;
}

// Growing items share the room that the others leave. Where there is too little, the items of a row that have no fixed
// width give way, which makes their labels shrink.
void WidgetLayout::Share(std::vector<Item>& items, int axis, float room, bool letGrow) const {
    // A row that is only being measured and fits keeps its natural widths, so growing items report
    // their content rather than nothing.
    if (!letGrow && Length(items, axis) <= room) return;
    float weights = 0, flexible = 0;
    for (Item& item : items) {
        weights += item.widget->grow;
        // Growing items are emptied before the spare room is taken, so that their own content does
        // not reduce what they share.
        if (item.widget->grow > 0) item.size[axis] = 0;
        if (item.widget->wantedSize[axis] < 0) flexible += item.size[axis];
    }
    const float spare = room - Length(items, axis);
    for (Item& item : items) {
        // With 200 to spare, weights 1 and 3 get 50 and 150.
        if (spare > 0 && item.widget->grow > 0) item.size[axis] = spare * item.widget->grow / weights;
        if (spare < 0 && axis == kX && flexible > 0 && item.widget->wantedSize.x < 0) {
            // Here spare is negative: 50 too little over 200 of flexible width scales each such
            // item by 0.75. The floor of zero holds when fixed items alone overflow the row.
            item.size.x *= std::max(0.0f, 1 + spare / flexible);
        }
    }
}

// Widths must be settled before the heights are asked for, as a narrower label may wrap and grow
// taller.
std::vector<WidgetLayout::Item> WidgetLayout::RowItems(float width, bool letGrow) const {
    std::vector<Item> items = NaturalItems(kUnbounded);
    Share(items, kX, width, letGrow);
    // A hair wider, so that rounding never wraps a label that was given its natural width.
    for (Item& item : items) item.size.y = OuterSize(*item.widget, item.size.x + 0.01f).y;
    return items;
}

Vec2 WidgetLayout::MeasureChildren(float availableWidth) const {
    const bool isRow = parent.flow == Widget::Flow::Row;
    const std::vector<Item> items = isRow ? RowItems(availableWidth, false) : NaturalItems(availableWidth);
    Vec2 size(0);
    for (const Item& item : items) size = glm::max(size, item.size);
    if (isRow) size.x = Length(items, kX);
    if (parent.flow == Widget::Flow::Column) size.y = Length(items, kY);
    if (parent.flow == Widget::Flow::Grid) {
        // Without a width limit each column is as wide as the widest child: 50 wide, three columns
        // and a gap of 10 make 60 * 3 - 10 = 170.
        const float natural = (size.x + parent.gap) * static_cast<float>(parent.gridColumns) - parent.gap;
        size.x = availableWidth == kUnbounded ? natural : availableWidth;
        size.y = LayOutGrid({0, 0, size.x, 0}, false);
    }
    return size;
}

void WidgetLayout::ArrangeChildren() const {
    const Rect inner = parent.LocalRect().Inset(parent.padding);
    if (parent.flow == Widget::Flow::Row) {
        ArrangeStack(RowItems(inner.w, true), kX, inner);
    } else if (parent.flow == Widget::Flow::Column) {
        std::vector<Item> items = NaturalItems(inner.w + 0.01f);
        Share(items, kY, inner.h, true);
        ArrangeStack(items, kY, inner);
    } else if (parent.flow == Widget::Flow::Grid) {
        LayOutGrid(inner, true);
    }
    for (Widget* child : parent.ActiveChildren()) {
        if (parent.flow == Widget::Flow::Anchors || !IsInFlow(*child)) PlaceByAnchors(*child);
    }
}

void WidgetLayout::ArrangeStack(const std::vector<Item>& items, int axis, const Rect& inner) const {
    const int other = 1 - axis;
    // The unused length goes before the items by `along`: 300 of room with 200 of items starts at
    // 0, 50 or 100. When they overflow it is negative, and centred items stick out at both ends.
    float cursor = inner.Min()[axis] + (inner.Size()[axis] - Length(items, axis)) * Fraction(parent.along);
    for (auto [child, size] : items) {
        const Align align = child->alignSelf.value_or(parent.across);
        // A fixed size is never stretched. In a column, a child wider than the room is cut to it
        // whatever its alignment.
        if (child->wantedSize[other] < 0 && (align == Align::Stretch || (other == kX && size.x > inner.w))) {
            size[other] = inner.Size()[other];
        }
        Vec2 corner(0);
        corner[axis] = cursor;
        corner[other] = inner.Min()[other] + (inner.Size()[other] - size[other]) * Fraction(align);
        Widget::Place(*child, Rect{corner.x, corner.y, size.x, size.y}.Inset(child->margin));
        cursor += size[axis] + parent.gap;
    }
}

// Returns the height of all rows.
float WidgetLayout::LayOutGrid(const Rect& inner, bool place) const {
    const auto columns = static_cast<std::size_t>(parent.gridColumns);
    // 320 of room, three columns and a gap of 10 give (320 + 10) / 3 - 10 = 100 each.
    const float width = (inner.w + parent.gap) / static_cast<float>(columns) - parent.gap;
    const std::vector<Item> items = NaturalItems(width);
    float y = 0;
    for (std::size_t first = 0; first < items.size(); first += columns) {
        const std::size_t end = std::min(first + columns, items.size());
        float height = 0;
        for (std::size_t i = first; i < end; ++i) height = std::max(height, items[i].size.y);
        for (std::size_t i = first; place && i < end; ++i) {
            const float x = static_cast<float>(i - first) * (width + parent.gap);
            Widget::Place(*items[i].widget,
                          Rect{inner.x + x, inner.y + y, width, height}.Inset(items[i].widget->margin));
        }
        y += height + parent.gap;
    }
    // Takes off the gap after the last row; an empty grid would come out negative without the
    // clamp.
    return std::max(0.0f, y - parent.gap);
}

void WidgetLayout::PlaceByAnchors(Widget& child) const {
    const Rect area = IsInFlow(child) ? parent.LocalRect().Inset(parent.padding) : parent.LocalRect();
    const Vec2 min = area.Min() + area.Size() * child.anchorMin;
    const Vec2 span = area.Size() * (child.anchorMax - child.anchorMin);
    const glm::bvec2 spans = glm::notEqual(child.anchorMin, child.anchorMax);
    Vec2 size = span;
    // Takes the span on a spanned axis and the child's own size on the other. Measuring is skipped
    // when both axes span.
    if (!spans.x || !spans.y) size = glm::mix(OuterSize(child, spans.x ? span.x : area.w + 0.01f), span, spans);
    // On an axis without a span this is min - size * ownAnchor: a child of 100 pinned by its right
    // edge to the right of a parent of 400 starts at 300.
    const Vec2 corner = min + (span - size) * child.ownAnchor;
    Widget::Place(child, Rect{corner.x, corner.y, size.x, size.y}.Inset(child.margin));
}

}  // namespace torvane
