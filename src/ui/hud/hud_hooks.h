// What the bars' buttons ask of the windows built on top of them. Each interface has one implementer, named beside it.
#pragma once

#include "platform/runtime/registry.h"

namespace torvane {

// PortAuctionsWindow.
class HarbourLeaveHooks {
public:
    virtual ~HarbourLeaveHooks() = default;
    // True when the harbour lets go at once. Else it asks the player, and runs `afterLeaving` if they leave.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the harbour keeps the callback.
    virtual bool TryLeave(Action /*afterLeaving*/) { return true; }
};

// AuctionsWindow.
class MarketViewHooks {
public:
    virtual ~MarketViewHooks() = default;
    virtual void ShowList() {}
};

// SettingsWindow.
class SettingsButtonHooks {
public:
    virtual ~SettingsButtonHooks() = default;
    virtual void ShowSettings() {}
};

// StatsWindow.
class StatsButtonHooks {
public:
    virtual ~StatsButtonHooks() = default;
    // Answers whether the window is shown afterwards.
    virtual bool ToggleStats() { return false; }
};

// LeaderboardWindow.
class LeaderboardButtonHooks {
public:
    virtual ~LeaderboardButtonHooks() = default;
    virtual bool IsLeaderboardShown() const { return false; }
    virtual void ShowLeaderboard() {}
    virtual void CloseLeaderboard() {}
};

}  // namespace torvane
