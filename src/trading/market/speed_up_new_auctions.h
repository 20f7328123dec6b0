// The strip under the market list that brings new offers at once, for a video, cash or gems. Owned by the market
// window.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class SolidButton;

class SpeedUpNewAuctions : public Widget {
public:
    SpeedUpNewAuctions();

    void CurrencyButton();
    void GemsButton();
    void WatchAdButton();

private:
    void OnEnable() override;

    SolidButton* cashButton;
    SolidButton* gemsButton;
};

}  // namespace torvane
