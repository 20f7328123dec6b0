/*
 * Keeps local reminders scheduled only for the time the game is paused, and hands push messages to
 * LinkingManager. Each pause or return first cancels what was scheduled, and a pause then
 * schedules a new set from the current state of the containers, the car show and the painting. All
 * reminders go through SetNotification, which has FireTime move them out of the night.
 */
#include "services/links/notifications_manager.h"

#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/save_data.h"
#include "map/harbour/port_auctions_manager.h"
#include "platform/runtime/log.h"
#include "platform/services/backend/push_messaging.h"
#include "platform/services/notifications/local_notifications.h"
#include "services/links/linking_manager.h"

namespace torvane {

void NotificationsManager::Awake() {
    Service<LocalNotifications>().RegisterChannel({"torvane-local", "Torvane", "Torvane local notifications"});
    ClearNotifications();
    StartRoutine(ListenToPushMessages());
}

// Waits for Firebase before asking for the messaging service. Both handlers are subscribed before
// StartListening, so that a message delivered as soon as listening begins already has a receiver.
Routine NotificationsManager::ListenToPushMessages() {
    co_await Until([] { return AnalyticsManager::Instance().firebaseInitialized; });
    PushMessaging& push = Service<PushMessaging>();
    push.tokenReceived.Subscribe(*this, [] { LogDebug("Received a push token"); });
    push.messageReceived.Subscribe(
        *this, [](const PushMessage& message) { LinkingManager::Instance().HandleCloudMessageData(message.data); });
    push.StartListening();
}

// Runs on pausing and on returning. The title has to be read before the reminders are cancelled,
// as afterwards there may be none showing. Cancelling before scheduling keeps repeated pauses from
// piling up duplicates.
void NotificationsManager::OnApplicationPause(bool paused) {
    openingTitle = Service<LocalNotifications>().ShowingTitle();
    ClearNotifications();
    if (paused) SetNotifications();
}

// Works in the player's local time. A reminder due at 21:59 keeps its time, and one due at 03:00
// moves to 07:00 the same day. One due at 23:30 on the 5th becomes 05:30 on the 6th after the six
// added hours, so it fires at 07:00 on the 6th.
DateTime NotificationsManager::FireTime(int seconds) {
    constexpr int kShortestDelay = 60, kBedtime = 22, kMorning = 7;
    const DateTime due = DateTime::Now().AddSeconds(std::max(seconds, kShortestDelay));
    const int hour = due.Local().hour;
    if (hour >= kMorning && hour < kBedtime) return due;
    // Six hours on from bedtime is the next day, whatever daylight saving does.
    const LocalDate day = (hour >= kBedtime ? due.AddSeconds(6 * 3600) : due).Local();
    return DateTime::FromLocal({day.year, day.month, day.day, kMorning, 0, 0});
}

// Does not look at the player's notification setting; SetNotifications and SetCarShowNotification
// check it before they call this.
void NotificationsManager::SetNotification(std::string text, int seconds) {
    Service<LocalNotifications>().Schedule({std::move(text), FireTime(seconds).UnixSeconds()});
}

void NotificationsManager::SetNotifications() {
    if (!SaveData::NotificationsEnabled()) return;
    SetNotification(RemoteConfigManager::Instance().parameters.notificationMessage, DateTime::kSecondsPerDay);
    // The wait is cut to whole seconds, and one second or less gives no reminder.
    if (const int seconds = static_cast<int>(PortAuctionsManager::Instance().GetTimeSpanToNextContainers());
        seconds > 1) {
        SetNotification("New container has been delivered! 📦 🚢 🌊", seconds);
    }
    if (const CarShowData& show = InventoryManager::Profile().carShowData; show.isActive)
        SetCarShowNotification(show.timeLeftInSeconds);
    if (const InventoryManager& inventory = InventoryManager::Instance(); inventory.IsAnyCarDuringPainting()) {
        SetNotification("🔔 Zozed:  Hey Boss, car painting is complete! Claim your 🚗 car now!",
                        inventory.GetSecondsToEndPainting());
    }
}

// Checks the setting itself because it is public and can be called without going through
// SetNotifications.
void NotificationsManager::SetCarShowNotification(int time) {
    if (SaveData::NotificationsEnabled())
        SetNotification("Car Show has finished! 🏎 Claim your reward! 💰💰💰", time);
}

void NotificationsManager::ClearNotifications() {
    Service<LocalNotifications>().CancelAll();
}

}  // namespace torvane
