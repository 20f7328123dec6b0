/*
 * Adds the statistics panel, the daily reward and the handling of links and notifications. The
 * first two use the town view and the map window, so the map has to come before them.
 */
#include "app/features/features.h"
#include "core/settings/net_time_manager.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "platform/runtime/runtime.h"
#include "services/daily/daily_reward_window.h"
#include "services/links/linking_manager.h"
#include "services/links/notifications_manager.h"
#include "services/stats/stats_window.h"

namespace torvane {
namespace {

void AddStatistics(UIManager& ui) {
    auto& stats = ui.AddWindow<StatsWindow>(UiLayer::Panels);
    ui.SetRole(UIManager::Role::Stats, stats);
    ConnectHooks<StatsButtonHooks>(stats);
    TownView::Instance().HideBehind(stats);
}

void AddDailyReward(UIManager& ui) {
    auto& daily = ui.AddWindow<DailyRewardWindow>(UiLayer::Popups);
    // Three events may lead to a reward, and all take this one path; the window decides whether
    // there is anything to show.
    const auto offerOnMap = [&daily] { daily.TryShowDailyReward(); };
    MapWindow::Instance().Shown.Subscribe(daily, offerOnMap);
    NetTimeManager::Instance().netTimeArrived.Subscribe(daily, offerOnMap);
    // A new day may have begun while the game was in the background. On the next frame, once the clock has heard of it.
    Runtime::Current().pauseChanged.Subscribe(daily, [&daily, offerOnMap](bool paused) {
        // The inner handler keeps its own copy of offerOnMap, because the local one is gone once
        // this function returns.
        if (!paused) daily.After(0, offerOnMap);
    });
}

void AddLinks(Node& scene, UIManager& ui) {
    auto& links = scene.Add<LinkingManager>();
    // Listening begins before the notifications manager exists, and both wait until the UI has
    // started.
    ui.started.Subscribe(links, [&] {
        links.StartListening();
        ConnectHooks<AppOpenHooks>(scene.Add<NotificationsManager>());
    });
}

}  // namespace

void AddStatsRewardsAndLinks(Node& scene, UIManager& ui) {
    AddStatistics(ui);
    AddDailyReward(ui);
    AddLinks(scene, ui);
}

}  // namespace torvane
