// One of the backend's two rankings, as it was last loaded. PlayFabManager owns both.
#pragma once

#include <string>
#include <vector>

namespace torvane {

// Monetary values count thousands of dollars.
enum class LeaderboardType { Monetary, Number };

// All its texts come from another player.
struct LbRow {
    std::string userPlayFabId;
    std::string userName;
    int rank = 0;  // From 1.
    int statValue = 0;
    std::string avatarUrl;
    LeaderboardType leaderboardType = LeaderboardType::Monetary;
};

struct Leaderboard {
    // The name of the backend's statistic.
    std::string id;
    LeaderboardType leaderboardType;
    std::vector<LbRow> scores;
};

}  // namespace torvane
