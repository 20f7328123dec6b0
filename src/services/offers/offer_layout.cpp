/*
 * Builds the two forms of an offer's card, a compact banner and a popup, from the same cars, timer
 * and buy button pieces. The builders leave the cars, reward tiles, price and timer text empty and
 * record pointers to them in OfferLayout. The rewards then fill the card through AddCarPicture and
 * AddRewardTile; ClearRewards empties it for another filling.
 */
#include "services/offers/offer_layout.h"

#include "ui/effects/shine_button_vfx.h"

namespace torvane {
namespace {

// Reads layout.pictureHeight, so the caller must set it first. Returns the stage so that the
// caller can go on styling it: the banner lets it grow and centres its contents, while the popup
// takes it as it is.
Widget& BuildCars(OfferLayout& layout, Widget& parent) {
    Widget& stage = parent.Add<Widget>().Named("offer-cars").Gradient(theme::kSky, theme::kWhite, 28);
    stage.Padding({16, 12, 16, 18}).Column(4);
    layout.cars = &kit::Row(stage, 0, Align::Center).Height(layout.pictureHeight);
    Widget& caption = kit::Row(stage, 16, Align::Center);
    layout.carsLabel = &kit::Strong(caption, "").Weight(FontWeight::Black).FontSize(34);
    layout.marketPriceLabel = &kit::Pill(caption, "", theme::kGo, theme::kWhite);
    return stage;
}

// The timer starts inactive, so whoever runs a countdown must activate it as well as set its text.
// The label has a fixed width, which keeps the row from resizing as the digits change.
void BuildTimer(OfferLayout& layout, Widget& parent) {
    layout.timer = &kit::Row(parent, 12).Padding({22, 0, 28, 0}).Height(68).Background(theme::kInk, kRound).Inactive();
    kit::Glyph(*layout.timer, "clock", 38, theme::kGold);
    layout.timeLabel = &kit::Strong(*layout.timer, "").FontSize(36).Tint(theme::kWhite).Width(156).Centered();
}

void BuildBuyButton(OfferLayout& layout, Widget& parent, std::string name) {
    layout.buyButton = &kit::Button(parent, "").Named(std::move(name));
    layout.buyButton->Add<ShineButtonVFX>();
}

}  // namespace

OfferLayout BuildOfferBanner(Widget& parent, const std::string& title) {
    // Sets just the height; the pointers start null and are filled in by the lines and helpers
    // below.
    OfferLayout layout{.pictureHeight = 170};
    layout.card = &kit::Card(parent, 18, 24).Gradient(theme::kGold, theme::kWarm, theme::kCardRadius);
    Widget& header = kit::Row(*layout.card, 18);
    kit::Icon(header, "shop/welcome", 96);
    kit::Heading(header, title).Grow();
    BuildTimer(layout, header);
    BuildBuyButton(layout, header, "welcome-buy");
    layout.buyButton->Width(210).Height(96);

    Widget& rewards = kit::Row(*layout.card, 14);
    // The cars' stage is as tall as the reward tiles beside it, which grow with the window's width.
    Widget& cars = kit::Column(rewards).Width(440).AlignSelf(Align::Stretch);
    BuildCars(layout, cars).Grow().Column(4, Align::Stretch, Align::Center);
    layout.tiles = &rewards.Add<Widget>().Row(14, Align::Stretch).Grow().AlignSelf(Align::Stretch);
    return layout;
}

OfferPopupLayout BuildOfferPopupLayout(Widget& root, const std::string& title, const std::string& tagline,
                                       Color color) {
    const kit::ModalParts modal = kit::Modal(root, title, color);
    // The rays are created after the modal, so they are moved to the frame's place among the
    // siblings to lie behind it instead of over it.
    kit::Rays(root, 1900, color.Lighter(0.3f).WithAlpha(0.45f)).SetSiblingIndex(modal.frame->SiblingIndex());

    OfferLayout layout{.card = modal.body, .pictureHeight = 290};
    kit::Strong(*modal.body, tagline).FontSize(42).Centered();
    BuildCars(layout, *modal.body);
    layout.tiles = &modal.body->Add<Widget>().Row(theme::kGap, Align::Stretch).Height(290);
    BuildTimer(layout, *modal.body);
    layout.timer->AlignSelf(Align::Center);
    BuildBuyButton(layout, *modal.body, "offer-buy");
    layout.buyButton->Big().Width(560).AlignSelf(Align::Center);
    kit::Caption(*modal.body, "Can be bought only once").Centered();
    // The layout is returned as a copy, which is enough because it holds only pointers and a
    // number; the widgets themselves stay in the tree under root.
    return {layout, &modal.close->Named("offer-close")};
}

// Both adding methods append, so filling a card a second time without this call would show the old
// rewards beside the new ones. The labels are left alone, as they get overwritten. It can be const
// because the pointers stay the same and only the widgets behind them change.
void OfferLayout::ClearRewards() const {
    cars->DestroyChildren();
    tiles->DestroyChildren();
}

// Returns the image without a sprite; CarReward passes it to CarImager for its picture.
Image& OfferLayout::AddCarPicture() const {
    return cars->Add<Image>().Height(pictureHeight).Grow();
}

void OfferLayout::AddRewardTile(Sprite picture, std::string text) const {
    Widget& tile = tiles->Add<Widget>().Named("offer-reward").Background(theme::kWhite, 28).Padding({12, 16}).Column(4);
    tile.Grow();
    tile.Add<Image>(std::move(picture)).Grow();
    // The text has a fixed height with room to wrap, and the picture takes what remains, so a
    // longer text does not shrink one tile's picture against its neighbours'.
    kit::Strong(tile, std::move(text)).Weight(FontWeight::Black).FontSize(34).Wrapped().Centered().Height(84);
}

}  // namespace torvane
