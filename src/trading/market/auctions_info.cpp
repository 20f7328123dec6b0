/*
 * Builds a popup with one card per row of a constant table, each pairing a badge with a line of
 * explanation. The badges come from sample offers made here, not from the market, so the popup
 * shows the same cards whatever is on sale. The cards are built once, in the constructor, and
 * serve every later showing.
 */
#include "trading/market/auctions_info.h"

#include "core/analytics/analytics_manager.h"
#include "platform/kit/kit.h"
#include "trading/market/deal_badge.h"

namespace torvane {
namespace {

using Type = AdvertisementData::AdvertisementType;
using Grade = AdvertisementData::AdvertisementSubtype;

struct Sample {
    Type type;
    Grade grade;
    int priceDifference;
    const char* explanation;
};

constexpr Sample kSamples[] = {
    {Type::Auction, Grade::Regular, 0, "Tap fast to talk the seller down."},
    {Type::BuyNow, Grade::Regular, 0, "A fixed price, above market value."},
    {Type::BuyNow, Grade::FairPrice, 0, "At market value, or a little under."},
    {Type::BuyNow, Grade::GoodDeal, -10, "Below market value, for a limited time."},
    {Type::BuyNow, Grade::GreatDeal, -15, "A big discount. It won't wait long."},
    {Type::BuyNow, Grade::SuperDeal, -30, "A steal! Every refresh brings at least one."},
};

void AddSample(Widget& parent, const Sample& sample) {
    const auto offer = std::make_shared<AdvertisementData>();
    offer->advertisementType = sample.type;
    offer->advertisementSubtype = sample.grade;
    offer->priceDifference = sample.priceDifference;
    // Relies on the grades being declared from the weakest deal to the strongest: GoodDeal and
    // above are timed, Regular and FairPrice are not.
    offer->isTimedOffer = sample.grade >= Grade::GoodDeal;

    Widget& row = kit::Card(parent, 0, {28, 0}).Row(20).Height(146);
    // The time is fixed text that nothing here counts down; untimed samples pass an empty string.
    row.Add<DealBadge>().Width(310).ShowDummyBadge(offer, offer->isTimedOffer ? "24:00:00" : "");
    kit::Body(row, sample.explanation).FontSize(36).Grow();
}

}  // namespace

AuctionsInfo::AuctionsInfo() {
    const kit::ModalParts modal = kit::Modal(*this, "Know your deals");
    modal.body->Column(18);
    for (const Sample& sample : kSamples) AddSample(*modal.body, sample);
    modal.close->OnClick(*this, [this] { Hide(); });
    modal.dimmer->tapped.Subscribe(*this, [this] { Hide(); });
}

void AuctionsInfo::OnWillShow() {
    PopupWindow::OnWillShow();
    AnalyticsManager::Instance().LogCustomEvent("auctions-info-view", 1);
}

}  // namespace torvane
