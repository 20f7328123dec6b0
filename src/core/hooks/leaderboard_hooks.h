// How a sale reaches the leaderboards. PlayFabManager, the backend client, implements it.
#pragma once

#include <cstdint>

#include "platform/runtime/registry.h"

namespace torvane {

class LeaderboardHooks {
public:
    virtual ~LeaderboardHooks() = default;

    virtual void SubmitTotalProfit(std::int64_t /*totalProfit*/) {}
    virtual void SubmitCarsSold(int /*carsSold*/) {}
};

}  // namespace torvane
