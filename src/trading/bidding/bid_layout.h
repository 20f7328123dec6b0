// The widgets of BidPanel.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

class Slider;

struct BidLayout {
    Widget* auctionControls;
    // The bid button with its timer, which is what the tutorial lifts and points at.
    Widget* bidComponent;
    SolidButton* bidButton;
    ProgressBar* timer;
    Slider* currentPriceScroll;
    Label *currentPrice, *minPrice, *maxPrice;
    SolidButton* buyNowOptionButton;

    Widget* buyComponent;
    Label* buyNowPrice;
    SolidButton* buyButton;
};

BidLayout BuildBidLayout(Widget& root);

}  // namespace torvane
