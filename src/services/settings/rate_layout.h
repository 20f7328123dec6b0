// The look of the rate-the-game popup: one of three contents over two buttons.
#pragma once

#include <vector>

#include "platform/widgets/image.h"

namespace torvane {

class SolidButton;
class TextField;

class RateStar : public Image {
public:
    explicit RateStar(float size);

    // Pops in after the delay, and wobbles from then on.
    void PlayAnimation(float delay);
};

struct RateLayout {
    Widget* mainContent = nullptr;
    Widget* feedbackContent = nullptr;
    Widget* rateUsContent = nullptr;
    TextField* feedbackInput = nullptr;
    std::vector<RateStar*> stars;
    SolidButton* leftButton = nullptr;
    SolidButton* rightButton = nullptr;
};

RateLayout BuildRateLayout(Widget& root);

}  // namespace torvane
