/*
 * Builds the two alternative faces of the bidding panel: auction controls with a current price and
 * a bid button, and fixed-price controls with a single buy button. Both cards fill the same root
 * and neither is hidden here, so the user of the layout has to choose which one is active. Prices
 * and the captions of the auction buttons start empty.
 */
#include "trading/bidding/bid_layout.h"

#include "platform/kit/slider.h"

namespace torvane {
namespace {

constexpr float kHeight = 516;
// Shared by the bid, buy-now option and buy buttons, so they stay equally tall on both cards.
constexpr float kActionHeight = 156;

// Returns the label of the price itself; its caption belongs to the surrounding widget, reached
// through ParentWidget.
Label& PriceHeadline(Widget& parent, std::string caption) {
    return kit::Stat(parent, std::move(caption), {}, Align::Center).FontSize(88);
}

void BuildAuctionControls(Widget& root, BidLayout& layout) {
    Widget& card = kit::Card(root, 4).Fill();
    layout.auctionControls = &card;

    Widget& prices = card.Add<Widget>().Row(0, Align::End);
    // The lowest and highest price have the same width of 220, which keeps the growing current
    // price between them centred.
    layout.minPrice = &kit::Strong(prices, "").Tint(theme::kGo).Width(220);
    layout.currentPrice = &PriceHeadline(prices, "Current price");
    layout.currentPrice->ParentWidget()->Grow();
    layout.maxPrice = &kit::Strong(prices, "").Tint(theme::kStop).Width(220).Aligned(Align::End);
    layout.currentPriceScroll = &card.Add<Slider>();
    // The slider only displays where the price stands; the player must not be able to drag it.
    layout.currentPriceScroll->IgnoresTouch();
    kit::Spacer(card);

    Widget& actions = card.Add<Widget>().Row(theme::kGap, Align::End);
    layout.buyNowOptionButton =
        &kit::Button(actions, "", theme::kBrand).Named("buy-now-option").Size(300, kActionHeight);
    layout.buyNowOptionButton->Caption().Centered();
    // Takes the width left over beside the 300 wide option button.
    layout.bidComponent = &actions.Add<Widget>().Named("bid-controls").Grow().Height(kActionHeight);
    layout.bidButton = &kit::Button(*layout.bidComponent, "").Big().Icon("glyphs/gavel", 68).Named("bid");
    layout.bidButton->Height(kActionHeight).Fill();
    // A child of `bidComponent` and not of the card, so whatever moves or hides the bid controls
    // takes the timer along.
    layout.timer = &kit::Progress(*layout.bidComponent, theme::kWarm).DockTop(22);
    layout.timer->SetPosition({0, -38});
}

void BuildBuyControls(Widget& root, BidLayout& layout) {
    Widget& card = kit::Card(root).Fill();
    layout.buyComponent = &card;
    kit::Spacer(card);
    // Replaces the headline's usual size of 88, as this price has the card to itself.
    layout.buyNowPrice = &PriceHeadline(card, "Fixed price").FontSize(120);
    kit::Spacer(card);
    layout.buyButton = &kit::Button(card, "BUY NOW").Big().Icon("glyphs/cart", 68).Named("buy");
    layout.buyButton->Size(640, kActionHeight).AlignSelf(Align::Center);
}

}  // namespace

BidLayout BuildBidLayout(Widget& root) {
    BidLayout layout{};
    // The height is set on the root because both cards merely fill it.
    root.Height(kHeight);
    BuildAuctionControls(root, layout);
    BuildBuyControls(root, layout);
    return layout;
}

}  // namespace torvane
