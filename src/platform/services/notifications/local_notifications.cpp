#include "platform/services/notifications/local_notifications.h"

#include <libnotify/notify.h>

#include "platform/runtime/assets.h"

namespace torvane {

void LocalNotifications::CancelAll() {
    scheduled.clear();
    showingTitle.reset();
    for (void* notification : std::exchange(showing, {})) {
        notify_notification_close(static_cast<NotifyNotification*>(notification), nullptr);
        g_object_unref(notification);
    }
}

void LocalNotifications::ShowDue() {
    std::erase_if(scheduled, [this](const LocalNotification& entry) {
        if (entry.fireUnixSeconds > Time().UnixSeconds()) return false;
        showingTitle = entry.title;
        if (reachesDesktop && (notify_is_initted() || notify_init(channel.name.c_str()))) {
            const std::string icon = AssetRoot() / "art/brand/icon.svg";
            NotifyNotification* notification = notify_notification_new(entry.title.c_str(), nullptr, icon.c_str());
            notify_notification_set_category(notification, channel.id.c_str());
            // A desktop without a notification service simply shows nothing.
            notify_notification_show(notification, nullptr);
            showing.push_back(notification);
        }
        return true;
    });
}

}  // namespace torvane
