// The widgets of CarPurchasePopup.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

// Pointers to widgets that live in the tree under the root; the struct itself owns none of them.
struct CarPurchaseLayout {
    Image* rays;
    Image* carImage;
    Label *carName, *paidPrice, *marketValue, *priceDifference, *priceEvaluation;
    Particles* confetti;
    SolidButton* continueButton;
};

CarPurchaseLayout BuildCarPurchaseLayout(Widget& root);

}  // namespace torvane
