// The buttons that bring the next client at once: for cash, for a video, or for gems. NewClientCountdown owns it.
#pragma once

#include "platform/kit/solid_button.h"

namespace torvane {

class SpeedUpNewClient : public WidgetOf<SpeedUpNewClient> {
public:
    SolidButton* cashButton = nullptr;
    SolidButton* rewardedButton = nullptr;
    SolidButton* gemsButton = nullptr;

private:
    void Awake() override;
    void OnEnable() override { ShowPrices(); }

    void ShowPrices() const;
    static void SpeedUpNewClientButton();
    static void SpeedUpNewClientGemsButton();
    static void WatchAdForNewClientButton();
};

}  // namespace torvane
