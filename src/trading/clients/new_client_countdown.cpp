/*
 * Shows the seconds left until the next client beside the speed-up buttons, reading the time from
 * BarteringManager whenever the card is opened.
 */
#include "trading/clients/new_client_countdown.h"

#include "platform/kit/kit.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/speed_up_new_client.h"

namespace torvane {

void NewClientCountdown::Awake() {
    Background(theme::kWhite, theme::kCardRadius).Padding({30, 14, 20, 14}).Row(12).BlocksTouch();
    countdownTxt = &kit::Stat(*this, "Next client").FontSize(84).Tint(theme::kBrand);
    countdownTxt->ParentWidget()->Grow();
    speedUp = &Add<SpeedUpNewClient>();
    Hide();
}

void NewClientCountdown::ChangeCountdown(int timeLeft) {
    SetActive(timeLeft > 0);
    countdownTxt->SetText(std::to_string(timeLeft) + "s");
}

void NewClientCountdown::Show() {
    const int timeLeft = BarteringManager::Instance().timeToNextClientInSeconds;
    ChangeCountdown(timeLeft);
    // ChangeCountdown has just hidden the card and written "0s", so the text is cleared and the
    // card switched back on, leaving the buttons usable.
    if (timeLeft <= 0) EmptyCountdown();
    SetActive(true);
}

}  // namespace torvane
