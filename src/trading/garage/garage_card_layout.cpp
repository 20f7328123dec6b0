/*
 * Builds the widgets of a garage card and returns pointers to them, for the panel to wire up and
 * fill. The widgets are added to the panel's tree, and the layout only refers to them. Texts that
 * depend on the car start out empty.
 */
#include "trading/garage/garage_card_layout.h"

#include "platform/kit/kit.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {
namespace {

void BuildQuickSell(Widget& panel, GarageCardLayout& layout) {
    layout.quickSell = &kit::CardButton(panel, 6).Named("quick-sell").At(anchor::kLeft);
    // The button is 320 - 36 = 284 wide, so the opened card leaves a gap beside it.
    layout.quickSell->Size(GarageCardLayout::kSlideDistance - 36, kCarCardHeight)
        .Column(6, Align::Center, Align::Center);
    kit::Icon(*layout.quickSell, "icons/cash", 104);
    kit::Strong(*layout.quickSell, "QUICK SELL").Tint(theme::kWhite);
    layout.quickSellPrice = &kit::Heading(*layout.quickSell, "").Tint(theme::kWhite);
}

}  // namespace

GarageCardLayout BuildGarageCardLayout(CarListPanel& panel) {
    GarageCardLayout layout;
    // Added before the card, so that the card lies over it until it slides away.
    BuildQuickSell(panel, layout);
    layout.card = BuildCarCard(panel, {.showsPaidValue = true});

    // A child of the card, so it travels along and stays in reach for closing. The offset of -26
    // lets it stick out past the card's left edge.
    layout.arrowSlide = &layout.card.card->Add<Button>().Named("quick-sell-arrow").Size(64, 124).Floating();
    layout.arrowSlide->At(anchor::kLeft, {-26, 0}).Background(theme::kWarm, 26).Shadow(theme::kWarm.Darker(0.25f), 6);
    layout.arrowSlideImg = &kit::Glyph(*layout.arrowSlide, "chevron_right", 44, theme::kWhite);
    layout.paintingButton = &kit::GlyphButton(*layout.card.footer, "spray", theme::kBrand, 104).Named("garage-paint");

    // Holds both the bar and its text, so that one SetActive shows or hides them together.
    layout.paintingStatus = &layout.card.picture->Add<Widget>().DockBottom(52).Margin({14, 0, 14, 12});
    layout.paintingSlider = &layout.paintingStatus->Add<ProgressBar>(theme::kBrand, theme::kInk).Fill();
    layout.sliderValueText = &kit::Strong(*layout.paintingStatus, "").FontSize(32).Tint(theme::kWhite);

    layout.garageIsRentedLabel =
        &kit::Pill(*layout.card.picture, "", theme::kWarm, theme::kWhite).At(anchor::kTopLeft, {12, 12});
    return layout;
}

}  // namespace torvane
