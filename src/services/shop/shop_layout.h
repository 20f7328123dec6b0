// The widgets of the shop: two tabs over a list that holds the welcome pack and the open section's tiles.
#pragma once

#include "platform/kit/choices.h"
#include "platform/widgets/scroll_list.h"
#include "services/offers/offer_layout.h"

namespace torvane {

struct ShopLayout {
    Tabs* tabs;
    ScrollList* list;
    OfferLayout welcomeOffer;
    // In the order of ShopWindow::Section.
    std::array<Widget*, 2> sections;
    Widget* videoTiles;
    Widget* gemTiles;
    Widget* cashTiles;
    SolidButton* carPackButton;
};

ShopLayout BuildShopLayout(Widget& root, const std::string& welcomeTitle, int carPackPrice);

// An amount over a picture over a price. The button's name is the tile's.
struct PackTileLayout {
    Label* amountText;
    Label* oldAmountText;
    Label* promoBadge;
    SolidButton* button;
};

PackTileLayout BuildPackTile(Widget& tile, const std::string& name, const std::string& art, Color tint, Color button);

struct VideoSeriesLayout {
    // Colours the first `count` steps as watched.
    void ShowWatched(int count) const;

    std::vector<Image*> rewardedAdIcons;
    Label* rewardDescription;
    SolidButton* claimRewardButton;
    SolidButton* watchAdButton;
};

VideoSeriesLayout BuildVideoSeriesTile(Widget& tile, int videos, int gems);

}  // namespace torvane
