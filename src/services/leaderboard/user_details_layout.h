// A player's card: who they are, three figures, and their classic cars.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct UserDetailsLayout {
    Button *close, *avatarButton;
    Dimmer* dimmer;
    Widget* editMark;
    Image *playerLogo, *dealershipLogo;
    Label *playerName, *dealershipName, *level, *lifetimeProfit, *totalCarsSold;
    Widget* classicCarTiles;
};

UserDetailsLayout BuildUserDetailsLayout(Widget& root);

}  // namespace torvane
