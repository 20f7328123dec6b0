// Notifications that appear on the desktop at a set time while the game is minimised. The game owns one as a service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/owner.h"

namespace torvane {

struct NotificationChannel {
    std::string id, name, description;
};

struct LocalNotification {
    std::string title;
    std::int64_t fireUnixSeconds = 0;
};

class LocalNotifications {
public:
    // Without the desktop they are scheduled and come due, and nothing is shown.
    explicit LocalNotifications(bool reachesDesktop) : reachesDesktop(reachesDesktop) {}
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;
    ~LocalNotifications() { CancelAll(); }

    void RegisterChannel(NotificationChannel value) { channel = std::move(value); }
    void Schedule(LocalNotification notification) { scheduled.push_back(std::move(notification)); }
    // Also takes down those that are showing.
    void CancelAll();
    const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
    // The latest that has come due and has not been taken down.
    const std::optional<std::string>& ShowingTitle() const { return showingTitle; }

    // The window's loop calls it while the game is paused.
    void ShowDue();

private:
    bool reachesDesktop;
    NotificationChannel channel;
    std::vector<LocalNotification> scheduled;
    std::vector<void*> showing;
    std::optional<std::string> showingTitle;
};

}  // namespace torvane
