// Measures and places the children of one widget: by anchors, or as a row, column or grid. Made on the spot by Widget.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class WidgetLayout {
public:
    explicit WidgetLayout(Widget& parent) : parent(parent) {}

    Vec2 MeasureChildren(float availableWidth) const;
    void ArrangeChildren() const;
    void PlaceByAnchors(Widget& child) const;

private:
    // A child in the flow, with its size including margins.
    struct Item {
        Widget* widget;
        Vec2 size;
    };

    bool IsInFlow(const Widget& child) const;
    static Vec2 OuterSize(Widget& child, float availableWidth);
    std::vector<Item> NaturalItems(float availableWidth) const;
    float Length(const std::vector<Item>& items, int axis) const;
    void Share(std::vector<Item>& items, int axis, float room, bool letGrow) const;
    std::vector<Item> RowItems(float width, bool letGrow) const;
    void ArrangeStack(const std::vector<Item>& items, int axis, const Rect& inner) const;
    float LayOutGrid(const Rect& inner, bool place) const;

    Widget& parent;
};

}  // namespace torvane
