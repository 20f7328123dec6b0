// The card of a special offer: its cars in a shop window, the other rewards in a row, and the price.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct OfferLayout {
    void ClearRewards() const;
    Image& AddCarPicture() const;
    void AddRewardTile(Sprite picture, std::string text) const;

    Widget* card;
    Widget* cars;
    Label* carsLabel;
    Label* marketPriceLabel;
    Widget* tiles;
    // Hidden at first.
    Widget* timer;
    Label* timeLabel;
    SolidButton* buyButton;
    float pictureHeight;
};

// The compact card, for the top of the shop.
OfferLayout BuildOfferBanner(Widget& parent, const std::string& title);

struct OfferPopupLayout {
    OfferLayout offer;
    Button* closeButton;
};

OfferPopupLayout BuildOfferPopupLayout(Widget& root, const std::string& title, const std::string& tagline, Color color);

}  // namespace torvane
