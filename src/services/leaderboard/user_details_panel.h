// The card of a player whose leaderboard row was tapped, filled from their saved game. The leaderboard window owns it.
#pragma once

#include "services/leaderboard/user_details_layout.h"

namespace torvane {

struct PlayerProfile;

class UserDetailsPanel : public Widget {
public:
    UserDetailsPanel();

    // Another player's profile is as it was uploaded, without repairs: nothing in it can be relied on.
    void Show(const PlayerProfile& userProfile, const Sprite& facebookLogo, const std::string& userName,
              bool isUsersProfile);
    void Hide() { SetActive(false); }

private:
    void ShowClassicCars(const std::vector<std::string>& unlocked);

    UserDetailsLayout layout;
};

}  // namespace torvane
