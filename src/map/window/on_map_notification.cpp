#include "map/window/on_map_notification.h"

namespace torvane {

OnMapNotification::OnMapNotification(std::string name, Color color, std::string_view art)
    : layout(BuildNotificationLayout(*this, color, art)) {
    Named(std::move(name)).Inactive();
    // Not in Start, which a hidden badge would never reach.
    After(0, [this] {
        isInitialized = true;
        Initialize();
    });
}

void OnMapNotification::Initialize() {
    TryShow();
    clicked.Subscribe(*this, [this] { OnClick(); });
}

}  // namespace torvane
