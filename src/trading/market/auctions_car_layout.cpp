/*
 * Builds the page for a single market offer: a header, a stage with the 3D car, a card of
 * parameters and two panels for what can be done. Widgets for the car's own data go into the
 * root's carSpecifications, and the others are returned in the layout.
 */
#include "trading/market/auctions_car_layout.h"

#include "platform/kit/kit.h"
#include "trading/bidding/bid_panel.h"
#include "trading/market/deal_badge.h"
#include "trading/market/garage_offer_panel.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/car_cards/car_list_panel.h"
#include "ui/car_view/car_preview.h"

namespace torvane {
namespace {

void BuildStage(Widget& page, AuctionsCarLayout& layout) {
    Widget& stage = page.Add<Widget>().Grow();
    stage.Add<CarPreview>(theme::kCardRadius).Fill();
    layout.dealBadge = &stage.Add<DealBadge>(true).At(anchor::kTopLeft, {24, 28});
    layout.padlock = &kit::Icon(stage, "icons/lock", 200);
    layout.noSlotsAlert = &kit::Pill(stage, "NO FREE SLOT", theme::kStop, theme::kWhite)
                               .FontSize(34)
                               .Height(68)
                               .At(anchor::kBottom, {0, -36});

    // The arrows differ only in glyph, name, corner and inset. The inset is signed: 24 moves the
    // left arrow in from its edge, and -24 does the same for the right one.
    const auto addArrow = [&stage](std::string_view glyph, std::string name, Vec2 corner, float inset) {
        return &kit::GlyphButton(stage, glyph, theme::kWhite, 104)
                    .Silent()
                    .Named(std::move(name))
                    .At(corner, {inset, -24});
    };
    layout.prevOffer = addArrow("chevron_left", "previous-offer", anchor::kBottomLeft, 24);
    layout.nextOffer = addArrow("chevron_right", "next-offer", anchor::kBottomRight, -24);
}

}  // namespace

AuctionsCarLayout BuildAuctionsCarLayout(CarListPanel& root) {
    // The empty braces set the pointers to null, as the struct gives them no defaults.
    AuctionsCarLayout layout{};
    CarSpecifications& fields = root.carSpecifications;
    Widget& page = kit::Page(root, {theme::kMargin, theme::kGap, theme::kMargin, 44});

    Widget& header = kit::Row(page).Height(100);
    layout.backButton = &kit::GlyphButton(header, "arrow_left").Silent().Named("offer-back");
    fields.carName = &kit::Title(header, "").Grow();
    fields.marketPrice = &kit::Stat(header, "Market value", {}, Align::End).FontSize(54);

    BuildStage(page, layout);
    Widget& details = kit::Card(page, 0, 22).Column(0, Align::Center);
    BuildParameterRow(details, fields, true);
    // Both panels are built, and AuctionsCarPanel switches between them: bidding for an open
    // garage, the garage offer for a closed one.
    layout.bidPanel = &page.Add<BidPanel>();
    layout.rentBuyGaragePanel = &page.Add<GarageOfferPanel>();
    return layout;
}

}  // namespace torvane
