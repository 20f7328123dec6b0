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
    // Whether the handle stands on the dot, or past it on the side that `raisesPrice` names. The lesson moves on by
    // this test, so that it holds wherever the dot is drawn.
    bool IsReachedBy(const Slider& slider, bool raisesPrice) const;
    void Pulse();

private:
    float normalizedValue;
    Tween pulse;
};

}  // namespace torvane
