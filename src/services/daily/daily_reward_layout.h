// The widgets of DailyRewardWindow.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

// The pointers do not own their widgets, which live in the tree under the root given to
// BuildDailyRewardLayout. Panel indices match those of the window's prizes.
struct DailyRewardLayout {
    struct Slot {
        Widget* glow;
        Image* icon;
        Label* amountText;
    };

    Label *titleText, *spinText;
    std::array<Widget*, 2> rays;
    Widget *wheelObject, *wheel;
    std::array<Slot, 8> panels;
    Widget* weeklyBonus;
    Label* weeklyRewardText;
    std::array<Widget*, 7> fullDays;
    SolidButton* button;
    Button* close;
};

DailyRewardLayout BuildDailyRewardLayout(Widget& root);

}  // namespace torvane
