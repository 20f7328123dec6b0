/*
 * Builds the panel as a column: a card with the two values, then the swatches with their terms,
 * then the card of a running job. The choice and the job are both built at once, and the panel
 * later switches between them by activating one parent and not the other. The three builders share
 * one layout struct and must run in their present order.
 */
#include "trading/repaint/car_painter_layout.h"

#include "platform/kit/kit.h"
#include "ui/hud/hud_widgets.h"

namespace torvane {
namespace {

// An amount beside an icon, under a caption. Returns the amount, whose parent is that row.
Label& Figure(Widget& parent, std::string caption, std::string_view art) {
    Widget& column = kit::Column(parent, 4, Align::Start);
    kit::Caption(column, std::move(caption));
    Widget& row = kit::Row(column, 12);
    kit::Icon(row, art, 56);
    return kit::Heading(row, "");
}

void BuildValues(Widget& root, CarPainterLayout& layout) {
    Widget& row = kit::Row(kit::Card(root, 0, {40, 24}));
    layout.priceBeforeText = &Figure(kit::Row(row).Grow(), "Market value", "icons/cash");
    Image& chevron = kit::Glyph(row, "chevron_right", 48, theme::kDisabled);
    Widget& after = kit::Row(row, 0, Align::End).Grow();
    layout.priceAfterText = &Figure(after, "After painting", "icons/cash");
    // Both arrows join the row of the second amount, reached as the parent of its label.
    // SetCarLabels shows one of them at a time.
    layout.upArrow = &kit::Glyph(*layout.priceAfterText->ParentWidget(), "arrow_up", 48, theme::kGo);
    layout.downArrow = &kit::Glyph(*layout.priceAfterText->ParentWidget(), "arrow_down", 48, theme::kStop);
    // This assignment replaces the whole list, while BuildChoice appends to it. If BuildChoice ran
    // first, its terms would be lost from the list and would stay visible beside the hint.
    layout.otherColorParts = {&chevron, &after};
}

void BuildChoice(Widget& root, CarPainterLayout& layout) {
    layout.chooseColorParent = &kit::Column(root).Grow();
    // Equal spacers above and below keep the grid in the middle and push the card to the bottom.
    kit::Spacer(*layout.chooseColorParent);
    layout.swatchGrid = &layout.chooseColorParent->Add<Widget>().Grid(4, 20);
    kit::Spacer(*layout.chooseColorParent);

    Widget& row = kit::Row(kit::Card(*layout.chooseColorParent, 0, {40, 24, 24, 24}));
    // The hint and the terms share this row and both grow, because the panel shows just one of
    // them at a time.
    layout.chooseHint = &kit::Body(row, "Pick a color to see it on your car.").Tint(theme::kMuted).Grow();
    Widget& terms = kit::Row(row, 40).Grow();
    layout.repaintTimeLabel = &Figure(terms, "Takes", "icons/clock");
    layout.repaintPriceLabel = &Figure(terms, "Costs", "icons/cash");
    layout.otherColorParts.push_back(&terms);
    // Silent, because ApplyColor plays its own sound for a purchase and the dialog answers when
    // cash is short.
    layout.applyButton = &kit::Button(row, "PAINT").Big().Icon("glyphs/spray").Silent().Named("paint-apply").Width(330);
}

void BuildProgress(Widget& root, CarPainterLayout& layout) {
    layout.paintingParent = &kit::Card(root, 0, {40, 32, 24, 32});
    Widget& row = kit::Row(*layout.paintingParent, 32);
    Widget& job = kit::Column(row, 16).Grow();
    Widget& title = kit::Row(job, 12);
    kit::Icon(title, "icons/spray", 64);
    kit::Strong(title, "Painting...").Grow();
    layout.sliderValueText = &kit::Heading(title, "");
    layout.paintingSlider = &kit::Progress(job);
    Widget& speedUp = kit::Column(row, 8).Width(280);
    kit::Caption(speedUp, "Finish now").Centered();
    // The price on this button is not set here; ShowProgress writes it while a job runs.
    layout.speedUpGemsButton = &speedUp.Add<SpendGemsButton>().Named("paint-speed-up");
    layout.speedUpGemsButton->Silent();
}

}  // namespace

CarPainterLayout BuildCarPainterLayout(Widget& root) {
    root.Column(theme::kGap).Padding({theme::kMargin, theme::kGap, theme::kMargin, 48});
    CarPainterLayout layout;
    BuildValues(root, layout);
    BuildChoice(root, layout);
    BuildProgress(root, layout);
    return layout;
}

}  // namespace torvane
