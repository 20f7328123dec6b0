/*
 * Redraws the remaining time at each tick of MuseumManager and hides once the time is up or the
 * show is no longer active.
 */
#include "map/car_show/countdown_panel.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/car_show/museum_manager.h"
#include "platform/kit/kit.h"

namespace torvane {

CountdownPanel::CountdownPanel() {
    Row(14, Align::Center, Align::Center).Background(theme::kInk, 30).Inactive();
    kit::Icon(*this, "icons/clock", 58);
    countdownText = &kit::Heading(*this, "").Tint(theme::kWhite);
}

void CountdownPanel::Show() {
    // Drops the handler of an earlier Show before a new one is added.
    ticks.Cancel();
    ticks = MuseumManager::Instance().countDownChanged.Subscribe(*this, [this] { ChangeTimer(); });
    SetActive(true);
    // Comes last, because it may hide the panel again at once when the show is already over.
    ChangeTimer();
}

void CountdownPanel::ChangeTimer() {
    const CarShowData& show = InventoryManager::Profile().carShowData;
    countdownText->SetText(Utility::GetTimeString_HH_MM_SS(show.timeLeftInSeconds));
    if (show.timeLeftInSeconds <= 0 || !show.isActive) Hide();
}

void CountdownPanel::Hide() {
    ticks.Cancel();
    SetActive(false);
}

}  // namespace torvane
