/*
 * Builds the widget trees of the two garage detail windows and returns raw pointers to the parts
 * that change with the car. BuildGarageDetailLayout runs first, and the page it returns is what
 * BuildUniqueCarLayout takes, so the value card is added after the preview. The texts start empty
 * and are filled when a window shows a car.
 */
#include "trading/garage/garage_detail_layout.h"

#include "platform/kit/kit.h"
#include "ui/car_view/car_preview.h"

namespace torvane {

GarageDetailLayout BuildGarageDetailLayout(Widget& root) {
    GarageDetailLayout layout;
    layout.page = &kit::Page(root, 0).Column();
    layout.preview = &layout.page->Add<CarPreview>();

    Widget& header = kit::Row(*layout.page).DockTop().Padding({theme::kMargin, theme::kGap});
    layout.back = &kit::GlyphButton(header, "chevron_left").Named("garage-back");
    kit::Spacer(header);
    layout.carName =
        &kit::Pill(header, "", theme::kInk.WithAlpha(0.8f), theme::kWhite).FontSize(48).Height(88).Padding({36, 0});
    return layout;
}

UniqueCarLayout BuildUniqueCarLayout(Widget& page) {
    Widget& area = page.Add<Widget>().Grow().Gradient(theme::kGold.Lighter(0.45f), theme::kGold);
    area.Column(theme::kGap, Align::Stretch, Align::Center).Padding({theme::kMargin, theme::kGap});
    Widget& card = kit::Card(area, 20, 40);
    Widget& row = kit::Row(card);
    kit::Icon(row, "icons/crown", 112);
    kit::Title(row, "Unique car").Grow();

    UniqueCarLayout layout;
    // Only the value and the description depend on the car, so no pointer to the icon or the title
    // is kept.
    layout.marketPrice = &kit::Stat(row, "Market value", "", Align::End).FontSize(64).Tint(theme::kGo);
    kit::Divider(card);
    layout.description = &kit::Body(card, "");
    return layout;
}

}  // namespace torvane
