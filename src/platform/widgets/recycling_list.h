// A vertical list of equally high cells, of which only those in view exist.
//
//     list.SetSource<OfferCard>(
//         [this](Widget& parent) -> OfferCard& { return parent.Add<OfferCard>(); },
//         [this](OfferCard& card, int index) { card.Show(offers[index]); });
//     list.Reload(offers.size());
#pragma once

#include "platform/widgets/scroll_list.h"

namespace torvane {

class RecyclingList : public WidgetOf<RecyclingList, ScrollList> {
public:
    RecyclingList(float cellHeight, float gap, Insets edges = {}, int columns = 1);

    // `make` adds a new cell to the parent that it is given; `fill` shows an item in a new or reused one.
    template <class Cell>
    void SetSource(std::function<Cell&(Widget& parent)> make, std::function<void(Cell& cell, int index)> fill) {
        makeCell = std::move(make);
        fillCell = [fill = std::move(fill)](Widget& cell, int index) { fill(static_cast<Cell&>(cell), index); };
    }

    // Fills every cell in view anew, at once. Call it whenever the items change. It keeps the scroll offset if it can.
    void Reload(std::size_t itemCount);
    int Count() const { return count; }

    // Null while the item is out of view.
    template <class Cell = Widget>
    Cell* CellAt(int index) const {
        return static_cast<Cell*>(FindCell(index));
    }
    // In the order of their items.
    template <class Cell = Widget>
    std::vector<Cell*> VisibleCells() const {
        std::vector<Cell*> cells;
        for (int index = first; index < end; ++index) cells.push_back(CellAt<Cell>(index));
        return cells;
    }

private:
    static constexpr int kUnused = -1;
    // The frame places the cell, which leaves the cell's own position free for animation.
    struct Slot {
        Widget* frame;
        Widget* cell;
        int index;
    };

    void Update() override;
    void OnMoved() override { ShowCellsInView(); }
    void ShowCellsInView();
    Slot& FreeSlot();
    Widget* FindCell(int index) const;

    float cellHeight, spacing;
    Insets edges;
    int columns;
    std::function<Widget&(Widget&)> makeCell;
    std::function<void(Widget&, int)> fillCell;
    std::vector<Slot> slots;
    int count = 0, first = 0, end = 0;
};

}  // namespace torvane
