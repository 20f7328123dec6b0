// The card that counts the seconds to the next client, with the ways to skip the wait. The selling window owns it.
#pragma once

#include "platform/widgets/label.h"

namespace torvane {

class SpeedUpNewClient;

class NewClientCountdown : public WidgetOf<NewClientCountdown> {
public:
    // Shows the card while time is left, and hides it at 0.
    void ChangeCountdown(int timeLeft);
    void Show();
    void Hide() { SetActive(false); }
    void EmptyCountdown() { countdownTxt->SetText({}); }

    SpeedUpNewClient& SpeedUp() const { return *speedUp; }

private:
    void Awake() override;

    Label* countdownTxt = nullptr;
    SpeedUpNewClient* speedUp = nullptr;
};

}  // namespace torvane
