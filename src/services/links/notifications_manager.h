// Schedules the reminders when the game goes to the background, clears them when it returns, and passes the data of
// push messages on. The main scene owns it.
#pragma once

#include "core/analytics/analytics_manager.h"
#include "core/utility/date_time.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class NotificationsManager : public Component, public Singleton<NotificationsManager>, public AppOpenHooks {
public:
    // At least a minute from now, and never between 22:00 and 07:00.
    static DateTime FireTime(int seconds);
    static void SetNotification(std::string text, int seconds);
    static void SetNotifications();
    static void SetCarShowNotification(int time);
    static void ClearNotifications();

    // On a desktop, coming back while a reminder is showing counts as opening the game from it.
    std::optional<std::string> OpeningNotificationTitle() override { return openingTitle; }

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    Routine ListenToPushMessages();

    std::optional<std::string> openingTitle;
};

}  // namespace torvane
