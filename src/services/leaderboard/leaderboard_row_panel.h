// One player's line on a leaderboard. The list reuses it for other players as it scrolls.
#pragma once

#include "services/backend/leaderboard.h"
#include "services/leaderboard/leaderboard_layout.h"

namespace torvane {

class LeaderboardRowPanel : public Button {
public:
    LeaderboardRowPanel();

    void Show(const LbRow& lbRow);
    void Hide();

private:
    void ShowRank(int rank);
    void ShowAvatar(const std::string& avatarUrl);
    // Empty while it is not known.
    void ShowFirstName(const std::string& name);
    void LeaderboardRowButton();

    LeaderboardRowLayout layout;
    std::string userPlayFabId;
    // The name and the picture that are on their way for this player, and must not reach the next.
    Owner requests;
};

}  // namespace torvane
