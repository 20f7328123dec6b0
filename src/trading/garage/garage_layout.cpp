/*
 * Stacks a header, a tab row and a list on one page, all without content, and returns the parts
 * that GarageWindow fills.
 */
#include "trading/garage/garage_layout.h"

#include "platform/kit/kit.h"
#include "platform/widgets/recycling_list.h"
#include "ui/car_cards/car_card_layout.h"

namespace torvane {

GarageLayout BuildGarageLayout(Widget& root) {
    Widget& page = kit::Page(root, {0, theme::kGap, 0, 0});
    GarageLayout layout;
    Widget& header = kit::Row(page).Height(88).Padding({theme::kMargin, 0});
    kit::Title(header, "My Garage").Grow();
    // Whether it is seen is decided in GarageWindow::Refresh, which shows it only while the active
    // garage is rented.
    layout.garageIsRentedInfoButton =
        &kit::Button(header, "RENTED", theme::kWarm).Small().Icon("glyphs/info", 40).Named("garage-rented-info");
    layout.tabs = &kit::Row(page, 14).Padding({theme::kMargin, 0});
    layout.list = &page.Add<RecyclingList>(kCarCardHeight, theme::kGap, Insets(theme::kMargin, 12, theme::kMargin, 48))
                       .Named("garage-list")
                       .Grow();
    return layout;
}

}  // namespace torvane
