/*
 * Builds the market window's widget tree and returns pointers to the parts that the window later
 * fills or listens to. The list page holds a header, the offers area and the speed-up widget,
 * while the single-offer view stands beside that page. The window's constructor calls this while
 * initialising its members, so the root is not yet a finished window here.
 */
#include "trading/market/auctions_layout.h"

#include "platform/kit/kit.h"
#include "platform/widgets/recycling_list.h"
#include "trading/market/auctions_car_panel.h"
#include "trading/market/auctions_client_requirements.h"
#include "trading/market/car_style_filter.h"
#include "trading/market/matching_cars_toggle.h"
#include "trading/market/speed_up_new_auctions.h"
#include "ui/car_cards/car_card_layout.h"

namespace torvane {

AuctionsLayout BuildAuctionsLayout(Widget& root) {
    AuctionsLayout layout{};
    layout.listPage = &kit::Page(root, 0).Column(0);
    Widget& header = kit::Column(*layout.listPage, 18).Padding({theme::kMargin, 20, theme::kMargin, 14});

    Widget& titles = kit::Row(header, 20);
    kit::Title(titles, "Car Market");
    layout.infoButton = &kit::IconButton(titles, "glyphs/info", 64, theme::kBrand).Named("market-info");
    kit::Spacer(titles);
    layout.nextAuctionsText = &kit::Stat(titles, "New offers in", {}, Align::End);

    Widget& controls = kit::Row(header);
    layout.carStyleFilter = &controls.Add<CarStyleFilter>();
    kit::Spacer(controls);
    layout.matchingCarsToggle = &controls.Add<MatchingCarsToggle>();
    layout.clientRequirements = &header.Add<AuctionsClientRequirements>();

    Widget& offers = layout.listPage->Add<Widget>().Grow();
    // Shares the offers area with the list; SortAndReload activates it only when there are no
    // offers to show.
    layout.emptyNotice = &kit::Column(offers, 16, Align::Center);
    kit::Glyph(*layout.emptyNotice, "car", 160, theme::kDisabled);
    kit::Strong(*layout.emptyNotice, "No such cars on offer right now").Tint(theme::kMuted);
    const Insets edges{theme::kMargin, 10, theme::kMargin, theme::kGap};
    layout.list = &offers.Add<RecyclingList>(kCarCardHeight, theme::kGap, edges).Named("offers").Fill();

    layout.listPage->Add<SpeedUpNewAuctions>();
    // Added to the root, not to listPage, so that SetState can deactivate the page without taking
    // this view along.
    layout.auctionsCarPanel = &root.Add<AuctionsCarPanel>();
    return layout;
}

}  // namespace torvane
