/*
 * Builds the popup's widget tree from top to bottom and returns pointers to the parts that change
 * with each car. Texts and the car's picture stay empty here and are filled in when the popup is
 * shown.
 */
#include "trading/purchase/car_purchase_layout.h"

namespace torvane {
namespace {

// Narrower than other popups, so that the cards of the market list still show at both sides.
constexpr float kWidth = 860;

// Returns the amount, not the tile: the background and padding go on the label's parent, which
// holds the caption too.
Label& PriceTile(Widget& row, std::string caption) {
    Label& value = kit::Stat(row, std::move(caption), {}, Align::Center).FontSize(54);
    value.ParentWidget()->Grow().Padding(24).Background(theme::kWhite, 28).Shadow(theme::kShadow, 5);
    return value;
}

}  // namespace

CarPurchaseLayout BuildCarPurchaseLayout(Widget& root) {
    CarPurchaseLayout layout{};
    const kit::ModalParts modal = kit::Modal(root, "It's yours!", theme::kGo, kWidth);
    // With the modal's own close button hidden, the player leaves through the continue button.
    modal.close->SetActive(false);
    Widget& body = *modal.body;

    Widget& stage = body.Add<Widget>().Height(520).Gradient(theme::kBrand, theme::kBrandLight, theme::kCardRadius);
    Widget& light = stage.Add<Widget>().Fill().ClipChildren();
    // The rays are 900 wide in a stage 520 high, so they sit in a clipping layer of their own. The
    // car is added to the stage after it and is not cut by that layer.
    layout.rays = &kit::Icon(light, "effects/rays", 900).Tint(theme::kWhite.WithAlpha(0.7f));
    layout.carImage = &stage.Add<Image>().Size(750, 500);
    layout.carName = &kit::Title(body, "").FontSize(72).Centered();

    Widget& prices = kit::Row(body);
    layout.paidPrice = &PriceTile(prices, "You paid");
    layout.marketValue = &PriceTile(prices, "Market value");

    Widget& verdict = kit::Row(body, 28, Align::Center).Height(130).Background(theme::kInk, 28);
    layout.priceDifference = &kit::Title(verdict, "").Width(250).Aligned(Align::End);
    layout.priceEvaluation = &kit::Strong(verdict, "").FontSize(46).Tint(theme::kWhite);

    layout.continueButton = &kit::Button(body, "CONTINUE").Big().Named("purchase-continue");
    layout.continueButton->Width(560).AlignSelf(Align::Center);
    layout.confetti = &kit::Confetti(root);
    return layout;
}

}  // namespace torvane
