// The widgets of the two bars.
#pragma once

#include "ui/hud/hud_widgets.h"

namespace torvane {

struct TopHudLayout {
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
