// The player's trading record: lifetime figures on one tab, the last two weeks as charts on the other. UIManager owns
// it.
#pragma once

#include "platform/runtime/registry.h"
#include "services/stats/chart_data.h"
#include "services/stats/stats_layout.h"
#include "ui/hud/hud_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class StatsWindow : public Window, public Singleton<StatsWindow>, public StatsButtonHooks {
public:
    static constexpr int kDaysToShow = 14;

    StatsWindow();

    // Not while the harbour shows its rewards.
    void Show() override;
    bool ToggleStats() override;

private:
    void OnWillShow() override;
    void OnWillHide() override;
    void SelectTab(bool showsCharts) const;
    void ShowReportsPanel();
    void ShowChartsPanel();
    void ShowChart(ChartType type);

    StatsLayout layout;
};

}  // namespace torvane
