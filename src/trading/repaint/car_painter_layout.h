// The look of the repaint panel: the car's value before and after, and then the swatches or the running job.
#pragma once

#include <vector>

namespace torvane {

class CarPainterColorButton;
class Image;
class Label;
class ProgressBar;
class SolidButton;
class SpendGemsButton;
class Widget;

struct CarPainterLayout {
    Label* priceBeforeText = nullptr;
    // What there is to see only once another colour has been chosen, and what stands there until then.
    std::vector<Widget*> otherColorParts;
    Widget* chooseHint = nullptr;
    Label* priceAfterText = nullptr;
    Image* upArrow = nullptr;
    Image* downArrow = nullptr;

    Widget* chooseColorParent = nullptr;
    Widget* swatchGrid = nullptr;
    Label* repaintTimeLabel = nullptr;
    Label* repaintPriceLabel = nullptr;
    SolidButton* applyButton = nullptr;

    Widget* paintingParent = nullptr;
    ProgressBar* paintingSlider = nullptr;
    Label* sliderValueText = nullptr;
    SpendGemsButton* speedUpGemsButton = nullptr;
};

CarPainterLayout BuildCarPainterLayout(Widget& root);

}  // namespace torvane
