// A bar on a car's card that tells how well the car suits the waiting client. The card owns it.
#pragma once

#include "core/profile/client_data.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Label;
class ProgressBar;

// From red for no chance, through gold, to green for a sure sale.
Color ChanceColor(float chance);

class MatchGauge : public WidgetOf<MatchGauge> {
public:
    void ShowMatchRate(const CarData* carInGarage, const ClientData* clientData);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

private:
    void Awake() override;
    void SetRate(float rate);

    Label* percent = nullptr;
    ProgressBar* matchSlider = nullptr;
    Tween movement;
};

}  // namespace torvane
