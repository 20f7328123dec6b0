/*
 * Shows a long list with a small pool of cells. Each slot holds a frame, which is positioned, and
 * a cell inside it, which is filled; a slot whose index is kUnused is hidden and free. Reload,
 * scrolling and Update all end in ShowCellsInView, which frees the slots outside the range [first,
 * end) and then gives the missing items a slot. The content gets the height of the complete list,
 * so scrolling behaves as if every cell existed.
 */
#include "platform/widgets/recycling_list.h"

namespace torvane {

RecyclingList::RecyclingList(float cellHeight, float gap, Insets edges, int columns)
    : cellHeight(cellHeight), spacing(gap), edges(edges), columns(columns) {}

void RecyclingList::Reload(std::size_t itemCount) {
    count = static_cast<int>(itemCount);
    // Rounds up, so 7 items in 3 columns make 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    // There is one gap fewer than rows. With no rows the sum is negative, and max leaves just the
    // edges.
    Content().Height(std::max(0.0f, static_cast<float>(rows) * (cellHeight + spacing) - spacing) + edges.Total().y);
    // Items that stay in view keep their cell, since a tutorial may be pointing at it.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots beyond the new count are passed over here and freed by ShowCellsInView. Indexing,
        // unlike an iterator, stays valid if a callback makes `slots` grow.
        if (slots[i].index != kUnused && slots[i].index < count) fillCell(*slots[i].cell, slots[i].index);
    }
    if (Offset() > MaxOffset()) ScrollTo(MaxOffset());
    ShowCellsInView();
}

void RecyclingList::Update() {
    ScrollList::Update();
    // The window may have been resized.
    ShowCellsInView();
}

Widget* RecyclingList::FindCell(int index) const {
    const auto slot = std::ranges::find(slots, index, &Slot::index);
    // Free slots all carry kUnused, so asking for that index would otherwise return a hidden cell.
    return index == kUnused || slot == slots.end() ? nullptr : slot->cell;
}

// Returns a free slot, or builds a frame and cell if there is none. The caller must set the index,
// or the next call hands out the same slot again. The reference holds until `slots` grows.
RecyclingList::Slot& RecyclingList::FreeSlot() {
    if (const auto slot = std::ranges::find(slots, kUnused, &Slot::index); slot != slots.end()) return *slot;
    Widget& frame = Content().Add<Widget>();
    Widget& cell = makeCell(frame).Fill();
    return slots.emplace_back(Slot{&frame, &cell, kUnused});
}

void RecyclingList::ShowCellsInView() {
    if (!makeCell) return;
    const float pitch = cellHeight + spacing;
    const float top = Offset() - edges.top;
    // With rows of 100, a gap of 10, 2 columns, a top edge of 20, offset 250 and a view of 300,
    // top is 230: the first row is floor(2.09) = 2 and the end row ceil(4.8) = 5, so items 4 to 9
    // are shown. The clamps cover overscrolling and short lists.
    first = std::clamp(static_cast<int>(std::floor(top / pitch)) * columns, 0, count);
    end = std::clamp(static_cast<int>(std::ceil((top + GetSize().y) / pitch)) * columns, first, count);
    // Slots are freed before any are taken, so that cells which scrolled out serve the items that
    // scrolled in.
    for (Slot& slot : slots) {
        if (slot.index >= first && slot.index < end) continue;
        slot.index = kUnused;
        slot.frame->SetActive(false);
    }
    for (int index = first; index < end; ++index) {
        if (FindCell(index)) continue;
        Slot& slot = FreeSlot();
        slot.index = index;
        const int row = index / columns;
        const float left = static_cast<float>(index % columns) / static_cast<float>(columns);
        const float right = left + 1 / static_cast<float>(columns);
        // Margins that leave the edges at the sides, the gap between, and every column equally wide.
        const auto inset = [&](float x) { return Lerp(edges.left, spacing - edges.right, x); };
        // For example, with a width of 400, side edges of 20, a gap of 10 and 2 columns, the
        // margins are 20 and 5, then 5 and 20: both cells are 175 wide, with 10 between them.
        slot.frame->At(anchor::kTop, {0, edges.top + static_cast<float>(row) * pitch})
            .Span({left, 0}, {right, 0})
            .Margin({inset(left), 0, spacing - inset(right), 0})
            .Height(cellHeight);
        slot.frame->SetActive(true);
        // In item order, which is how they are read out and overlap.
        slot.frame->SetSiblingIndex(index == first ? 0 : FindCell(index - 1)->Parent()->SiblingIndex() + 1);
        // Filled last, when the cell's frame is already placed and active.
        fillCell(*slot.cell, index);
    }
}

}  // namespace torvane
