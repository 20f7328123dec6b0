// The look of a car in the garage's list: the usual card with a paint button and a paint job's progress, and the
// quick-sell button that it slides aside to reveal.
#pragma once

#include "ui/car_cards/car_card_layout.h"

namespace torvane {

class Image;
class Label;
class ProgressBar;
class SolidButton;

struct GarageCardLayout {
    static constexpr float kSlideDistance = 320;

    CarCardLayout card{};
    Button* arrowSlide = nullptr;
    Image* arrowSlideImg = nullptr;
    Button* quickSell = nullptr;
    Label* quickSellPrice = nullptr;
    SolidButton* paintingButton = nullptr;
    Widget* paintingStatus = nullptr;
    ProgressBar* paintingSlider = nullptr;
    Label* sliderValueText = nullptr;
    Label* garageIsRentedLabel = nullptr;
};

GarageCardLayout BuildGarageCardLayout(CarListPanel& panel);

}  // namespace torvane
