// What floats over the town: badges down the left edge, characters down the right.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct MapWindowLayout {
    Widget* notificationIcons;
    Widget* characterIconsWrap;
};

MapWindowLayout BuildMapWindowLayout(Widget& root);

// A picture over a title and a dark pill for the time or the state.
struct NotificationLayout {
    Image* picture;
    Label* title;
    Label* status;
};

NotificationLayout BuildNotificationLayout(Widget& badge, Color color, std::string_view art);

}  // namespace torvane
