/*
 * The badge tries to appear whenever the map is shown or the welcome popup closes, and goes when
 * the countdown ends or the pack is bought. A tap opens the popup with "map" as the origin.
 */
#include "services/offers/timed_offer_notification.h"

#include "map/window/map_window.h"
#include "services/offers/offer_windows.h"
#include "services/offers/time_countdown.h"

namespace torvane {

TimedOfferNotification::TimedOfferNotification(TimedOffer& offer)
    : OnMapNotification("welcome-badge", theme::kWarm, "shop/welcome"),
      offer(offer),
      timeCountdown(layout.status->Add<TimeCountdown>(*layout.status, TimeCountdown::Format::Short)) {
    layout.title->SetText(offer.data.title);
}

void TimedOfferNotification::Initialize() {
    OnMapNotification::Initialize();
    MapWindow::Instance().Shown.Subscribe(*this, [this] { TryShow(); });
    // The pack may start while the map is on screen.
    WelcomePackPopup::Instance().Hidden.Subscribe(*this, [this] { TryShow(); });
    timeCountdown.Ended.Subscribe(*this, [this] { Hide(); });
    offer.Purchased.Subscribe(*this, [this] { Hide(); });
}

bool TimedOfferNotification::CanShow() {
    // HasStarted is needed besides CanBePurchased: before the deadline is set the remaining time
    // is a fixed positive value, so the pack already counts as purchasable.
    return TimedOffer::HasStarted() && offer.CanBePurchased();
}

void TimedOfferNotification::Show() {
    OnMapNotification::Show();
    timeCountdown.Show();
}

void TimedOfferNotification::Hide() {
    OnMapNotification::Hide();
    // The routine stops with the badge, so a hidden one does not go on to raise Ended.
    timeCountdown.Hide();
}

void TimedOfferNotification::OnClick() {
    WelcomePackPopup::Instance().ShowFrom("map");
}

}  // namespace torvane
