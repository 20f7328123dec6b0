/*
 * Moves notifications from a schedule to the desktop once their time is reached, and takes them
 * down again. ShowDue drops each due entry and keeps a handle to what it showed; CancelAll closes
 * and releases those handles and empties the schedule as well. The desktop library is reached
 * through function pointers looked up at run time, and when it cannot be loaded entries still come
 * due.
 */
#include "platform/services/notifications/local_notifications.h"

#include <libnotify/notify.h>

#include "platform/host/shared_library.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

// Loaded with the first notification shown, which is never before the game's first frame.
struct Notifier {
    static constexpr const char* kLibrary = "libnotify.so.4";
    static constexpr const char* kUnusable = "Notifications cannot reach the desktop";

    // decltype only borrows the signature from the library's header, so naming the function here
    // creates no link-time dependency.
    decltype(&notify_is_initted) isInitted = nullptr;
    decltype(&notify_init) init = nullptr;
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_set_category) setCategory = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&notify_notification_close) close = nullptr;
    decltype(&g_object_unref) release = nullptr;

    bool FindIn(SharedLibrary& library) {
        return library.Find(isInitted, "notify_is_initted") && library.Find(init, "notify_init") &&
               library.Find(create, "notify_notification_new") &&
               library.Find(setCategory, "notify_notification_set_category") &&
               library.Find(show, "notify_notification_show") && library.Find(close, "notify_notification_close") &&
               library.Find(release, "g_object_unref");
    }
};

}  // namespace

// The list of handles is swapped out before the loop, so a second call, such as the destructor's,
// releases nothing twice.
void LocalNotifications::CancelAll() {
    scheduled.clear();
    showingTitle.reset();
    // Only a notifier that was loaded shows any.
    for (void* notification : std::exchange(showing, {})) {
        const Notifier& notifier = *SharedLibrary::LoadOnce<Notifier>();
        // Closing needs a live object, so it comes before the release, which gives up the
        // reference obtained from create.
        notifier.close(static_cast<NotifyNotification*>(notification), nullptr);
        notifier.release(notification);
    }
}

void LocalNotifications::ShowDue() {
    // The predicate shows notifications as it sorts them: false keeps an entry for later, true
    // erases it. An entry whose time equals the present second is due.
    std::erase_if(scheduled, [this](const LocalNotification& entry) {
        if (entry.fireUnixSeconds > Time().UnixSeconds()) return false;
        showingTitle = entry.title;
        const Notifier* notifier = reachesDesktop ? SharedLibrary::LoadOnce<Notifier>() : nullptr;
        // The library is initialised once, under the channel's name. If that fails, the entry is
        // still dropped and not tried again.
        if (notifier && (notifier->isInitted() || notifier->init(channel.name.c_str()))) {
            const std::string icon = AssetRoot() / "art/brand/icon.svg";
            NotifyNotification* notification = notifier->create(entry.title.c_str(), nullptr, icon.c_str());
            notifier->setCategory(notification, channel.id.c_str());
            // A desktop without a notification service simply shows nothing.
            notifier->show(notification, nullptr);
            showing.push_back(notification);
        }
        return true;
    });
}

}  // namespace torvane
