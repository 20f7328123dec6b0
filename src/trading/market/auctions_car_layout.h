// The widgets of AuctionsCarPanel.
#pragma once

namespace torvane {

class BidPanel;
class Button;
class CarListPanel;
class DealBadge;
class GarageOfferPanel;
class Widget;

// The pointers have no defaults, so create the struct with empty braces, or they hold
// indeterminate values until they are assigned.
struct AuctionsCarLayout {
    Button *backButton, *prevOffer, *nextOffer;
    DealBadge* dealBadge;
    Widget *padlock, *noSlotsAlert;
    BidPanel* bidPanel;
    GarageOfferPanel* rentBuyGaragePanel;
};

AuctionsCarLayout BuildAuctionsCarLayout(CarListPanel& root);

}  // namespace torvane
