// The card of one offer in the market list. The list owns it, and reuses it for other offers as it scrolls.
#pragma once

#include "core/profile/advertisement_data.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

class DealBadge;
class Label;
class SolidButton;

class AuctionListCarPanel : public CarListPanel {
public:
    using Clicked = std::function<void(AdvertisementPtr offer, int index)>;

    AuctionListCarPanel();

    void Show(AdvertisementPtr offer, Clicked onClick, int listIndex);
    void Hide() override;
    void BuyButton();

private:
    using CarListPanel::Show;

    Widget* card;
    Label* startingPriceLabel;
    SolidButton* startingPriceValue;
    DealBadge* dealBadge;
    Widget *specialOfferBadge, *isLockedOverlay, *soldCover;

    AdvertisementPtr advertisementData;
    Clicked advertisementClicked;
    // What follows the offer on show and its garage.
    Owner following;
};

}  // namespace torvane
