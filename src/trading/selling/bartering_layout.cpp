/*
 * Builds the selling screen as one page of sections and returns pointers to the widgets that the
 * screen's logic drives. Several widgets share a place: the client with the quiet floor, the
 * request with the countdown, the car list with the empty garage. Building does not choose between
 * the car selection and the negotiation either, so the holder of the layout must switch them. The
 * spinner and the summary come last, since the spinner needs widgets from the sections before it.
 */
#include "trading/selling/bartering_layout.h"

#include "platform/kit/kit.h"
#include "platform/kit/slider.h"
#include "platform/widgets/recycling_list.h"
#include "trading/clients/client_component.h"
#include "trading/clients/new_client_countdown.h"
#include "trading/selling/attempts_counter.h"
#include "trading/selling/bartering_car_card.h"
#include "trading/selling/bartering_car_filter.h"
#include "trading/selling/client_requirements_car_panel.h"
#include "trading/selling/financial_info.h"
#include "trading/selling/negotiations_summary.h"
#include "trading/selling/spinner_panel.h"

namespace torvane {
namespace {

using namespace theme;

Widget& BuildEmptyFloor(Widget& parent) {
    Widget& row = kit::Row(parent, 34).Fill();
    Widget& disc = row.Add<Widget>().Size(240, 240).Background(kWhite.WithAlpha(0.5f), kRound);
    kit::Glyph(disc, "user", 140, kBrand.WithAlpha(0.5f));
    Widget& texts = kit::Column(row, 6).Grow();
    kit::Heading(texts, "The showroom is quiet");
    kit::Body(texts, "Your next client is on the way.").FontSize(36).Tint(kInkLight);
    return row;
}

void BuildClientArea(Widget& page, BarteringLayout& layout) {
    Widget& area = kit::Column(page, 16).Background(kBrandLight).Padding({kMargin, 22, kMargin, 28});
    // The fixed height keeps the page from shifting when the client and the empty floor change
    // places.
    Widget& floor = area.Add<Widget>().Height(240);
    layout.emptyFloor = &BuildEmptyFloor(floor);
    layout.client = &floor.Add<ClientComponent>().Fill();

    // The request and the countdown both fill this desk, and neither is hidden here, so only one
    // should be made visible at a time.
    Widget& desk = area.Add<Widget>().Height(ClientRequirementsCarPanel::kHeight);
    layout.requirements = &desk.Add<ClientRequirementsCarPanel>();
    layout.requirements->Named("client-request").Fill();
    layout.reject = &kit::Button(layout.requirements->Headline(), "REJECT", kStop).Small().Silent().Named("reject");
    layout.countdown = &desk.Add<NewClientCountdown>().Fill();
    layout.speedUp = &layout.countdown->SpeedUp();
}

void BuildCarSelection(Widget& page, BarteringLayout& layout) {
    Widget& section = kit::Column(page, 0).Grow();
    // Holds both the tools and the list, so that switching this one widget makes room for the
    // negotiation.
    layout.carSelection = &section;
    Widget& tools = kit::Row(section, 16).Padding({kMargin, kGap, kMargin, 12});
    layout.carCounter = &kit::Heading(tools, {}).Grow();
    layout.filter = &tools.Add<BarteringCarFilter>();
    layout.advertising = &kit::Button(tools, "ADVERTISE", kBrand).Small().Icon("icons/megaphone", 52).Height(96);
    layout.advertising->Named("advertise");

    Widget& room = section.Add<Widget>().Grow();
    layout.carList = &room.Add<RecyclingList>(kCarCardHeight, kGap, Insets{kMargin, 12, kMargin, kGap});
    layout.carList->Named("cars-to-sell").Fill();
    // Shares the room with the list and starts inactive; it has to be shown when there are no cars
    // to list.
    layout.emptyGarage = &kit::Column(room, 20, Align::Center).Inactive();
    kit::Icon(*layout.emptyGarage, "icons/garage", 260);
    kit::Heading(*layout.emptyGarage, "You have no cars to sell");
    kit::Body(*layout.emptyGarage, "Find a bargain, then come back.").Tint(kMuted);
    layout.carMarket = &kit::Button(*layout.emptyGarage, "CAR MARKET").Big().Named("to-car-market").Width(560);
}

void BuildOfferFigures(Widget& card, OfferLayout& offer) {
    Widget& row = kit::Row(card, 20);
    // The gauge and its needle are children of this one widget, so they can be moved or hidden
    // together.
    offer.sellChanceLabel = &row.Add<Widget>().Size(SellChance::kDiameter + 20, SellChance::kDiameter + 20);
    offer.sellChance = &offer.sellChanceLabel->Add<SellChance>();
    kit::Glyph(*offer.sellChanceLabel, "triangle_down", 58).CenterAt(anchor::kTop, {0, 14});
    offer.info = &kit::IconButton(row, "glyphs/info", 52, kMuted).Named("sell-chance-info");
    offer.info->At(anchor::kTopLeft, {-6, -2});

    Widget& money = kit::Column(row, 2).Grow();
    offer.price = &kit::Stat(money, "Your offer").FontSize(92);
    // The stat's label is only the figure. Its parent also holds the caption, so the background
    // goes behind both.
    offer.yourOfferLabel = &offer.price->ParentWidget()->Padding({16, 6, 16, 0}).Background(kWhite, 20);
    offer.financialInfo = &money.Add<FinancialInfo>();
    offer.profitLabel = &offer.financialInfo->ProfitLabel();
    offer.attempts = &row.Add<AttemptsCounter>().Width(180);
}

void BuildPriceSlider(Widget& card, OfferLayout& offer) {
    Widget& row = kit::Row(card, 16);
    // Silent, because BarteringSlider plays its own click for each step that it takes.
    offer.decrease = &kit::GlyphButton(row, "minus").Silent().Named("price-down");
    offer.slider = &row.Add<Slider>().Named("price").Grow();
    offer.increase = &kit::GlyphButton(row, "plus").Silent().Named("price-up");
    offer.tip = &kit::Pill(row, "The client won't hear of a higher price now", kInk, kWhite).FontSize(32).Height(72);
    // Starts hidden; BarteringSlider shows it when the price is pushed past its ceiling.
    offer.tip->Padding({32, 0}).Pin(anchor::kTop, anchor::kBottom).Floating().Inactive();
}

void BuildNegotiation(Widget& page, BarteringLayout& layout) {
    Widget& section = kit::Column(page).Grow().Padding({kMargin, kGap, kMargin, 30});
    layout.negotiation = &section;
    // Built without the tappable flag, unlike the cards of the list.
    layout.offeredCar = &section.Add<BarteringLargeCarPanel>();

    OfferLayout& offer = layout.offer;
    Widget& card = kit::Card(section, 0).Grow();
    offer.placeOfferComponent = &card;
    kit::Spacer(card);
    BuildOfferFigures(card, offer);
    // The spacers share out the card's spare height, with a weight of 2 on both sides of the
    // slider.
    kit::Spacer(card).Grow(2);
    BuildPriceSlider(card, offer);
    kit::Spacer(card).Grow(2);
    Widget& buttons = kit::Row(card, 20, Align::Center);
    layout.changeCar = &kit::Button(buttons, "CARS", kMist).Icon("glyphs/chevron_left", 44).Named("change-car");
    layout.changeCar->Size(250, kBigButtonHeight);
    offer.placeOffer = &kit::Button(buttons, "PLACE OFFER").Big().Silent().Named("place-offer").Width(660);
    kit::Spacer(card);
}

}  // namespace

BarteringLayout BuildBarteringLayout(Widget& root) {
    BarteringLayout layout{};
    Widget& page = kit::Page(root, 0).Column(0);
    BuildClientArea(page, layout);
    BuildCarSelection(page, layout);
    BuildNegotiation(page, layout);
    // Must follow the sections above: the spinner takes references to the gauge and the client,
    // whose pointers are null until those sections are built.
    layout.spinner = &page.Add<SpinnerPanel>(*layout.offer.sellChance, *layout.client).Fill();
    layout.summary = &page.Add<NegotiationsSummary>().DockBottom(332).Margin({kMargin, 0, kMargin, 30});
    return layout;
}

}  // namespace torvane
