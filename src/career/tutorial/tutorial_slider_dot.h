// The marker on the price slider that shows where a wanted sell chance lies. Owned by the slider's track.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Slider;

class TutorialSliderDot : public Widget {
public:
    // `chanceAt` gives the sell chance at a price.
    TutorialSliderDot(const Slider& slider, float chance, const std::function<float(int)>& chanceAt);

    // The slider's value under the dot, from 0 to 1.
    float CurrentDotNormalizedValue() const { return normalizedValue; }
    void Pulse();

private:
    float normalizedValue;
    Tween pulse;
};

}  // namespace torvane
