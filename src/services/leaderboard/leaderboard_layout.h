// The leaderboard page and its rows.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

class Dropdown;
class LeaderboardRowPanel;
class RecyclingList;
class Tabs;

struct LeaderboardLayout {
    Button* back;
    Label* totalProfitText;
    // Lifetime profit, then cars sold.
    Dropdown* leaderboardDropdown;
    // Global, then friends.
    Tabs* rankingToggle;
    Button* inviteFriendsButton;
    RecyclingList* list;
    Widget* connectPanel;
    Button* connectFacebookButton;
    Label* notice;
    LeaderboardRowPanel* userLeaderboardRowPanel;
    Widget* loader;
};

LeaderboardLayout BuildLeaderboardLayout(Widget& root);

struct LeaderboardRowLayout {
    Image* rankImage;
    Label* rank;
    Image* avatar;
    // The player's first name stands above the dealership's when it is known.
    Label *userName, *dealershipName;
    Label* score;
};

LeaderboardRowLayout BuildLeaderboardRowLayout(Widget& row);

}  // namespace torvane
