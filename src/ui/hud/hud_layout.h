// The widgets of the two bars.
#pragma once

#include "ui/hud/hud_widgets.h"

namespace torvane {

struct TopHudLayout {
    // The right-hand end of the bar that holds the buttons to the statistics, the leaderboards and the settings.
    static constexpr float kOpenersSize = 88, kGap = 10, kRightPadding = 14;
    static constexpr float kOpenersWidth = 3 * kOpenersSize + 2 * kGap + kRightPadding;

    // A button that opens a window under the bar, with an arrow for while that is open.
    struct Opener {
        Button* button;
        Widget *image, *arrow;
    };

    Button *cashButton, *gemsButton, *settingsButton;
    Widget *cashIcon, *gemsIcon;
    Label *cashText, *gemsText, *carsValueText;
    Opener stats, leaderboards;
};
TopHudLayout BuildTopHudLayout(Widget& root);

struct BottomHudLayout {
    struct Tab {
        Button* button = nullptr;
        Widget *selected = nullptr, *icon = nullptr;
        BottomHudButtonNotification* badge = nullptr;
    };

    // By UIManager::View. The shop and the car show have no tab.
    std::array<Tab, 7> tabs;
    UserLevelStat* level;
    Label* campaignTime;
    Widget* levelUp;
};
BottomHudLayout BuildBottomHudLayout(Widget& root);

}  // namespace torvane
