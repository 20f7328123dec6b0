// One swatch of the repaint panel: a disc of paint over its name, framed while it is chosen and ticked while the car
// wears it. Owned by the panel's layout.
#pragma once

#include "platform/widgets/button.h"

namespace torvane {

class Label;
struct PaintColor;

class CarPainterColorButton : public Button {
public:
    CarPainterColorButton();

    void Show(const PaintColor& paint);
    void SetOn(bool isOn);
    void SetActiveColorMarker(bool isCarsColor) { activeColorMarker->SetActive(isCarsColor); }

private:
    Widget* colorImage;
    Widget* activeColorMarker;
    Label* caption;
};

}  // namespace torvane
