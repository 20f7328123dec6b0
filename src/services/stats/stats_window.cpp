/*
 * Fills the statistics window from the player's profile and transaction log. Opening it lands on
 * the reports tab; the tab and chart selectors then lead to ShowReportsPanel, ShowChartsPanel or
 * ShowChart, which read the current data again when called. Nothing is cached here, and an open
 * panel does not follow later trades until it is selected again.
 */
#include "services/stats/stats_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "ui/hud/top_hud.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// In the order of ChartType.
constexpr std::array kHeaders{"Wallet balance", "Cars sold", "Daily profit", "Cars in garage value"};

// Labels today and every fourth day before it, to keep the axis readable. With 14 days shown, the
// labelled points are 12, 8, 4 and 0 days back; the others get an empty string.
std::string DayLabel(int daysBack) {
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (daysBack == 0) return "Today";
    if (daysBack % 4 != 0) return {};
    const LocalDate date = DateTime::Now().AddSeconds(-daysBack * DateTime::kSecondsPerDay).Local();
    return fmt::format("{} {}", date.day, kMonths.at(date.month - 1));
}

// Money gets a rounded step from CashUnitsPerDivision. Car counts use a tenth of the maximum but
// at least 1, so a maximum of 7 gives steps of 1 and 35 gives steps of 3.
LineChart::Axis AxisFor(ChartType type, std::int64_t max) {
    const bool isCash = type != ChartType::CarsSoldPerDay;
    const std::int64_t step = isCash ? CashUnitsPerDivision(max) : std::max<std::int64_t>(max / 10, 1);
    return {static_cast<double>(max), static_cast<double>(step),
            [isCash](double value) { return (isCash ? "$" : "") + Utility::FormatToThousands(std::llround(value)); }};
}

}  // namespace

StatsWindow::StatsWindow() : layout(BuildStatsLayout(*this)) {
    layout.close->OnClick(*this, [this] { Hide(); });
    layout.tabs->changed.Subscribe(*this, [this](int tab) { tab == 0 ? ShowReportsPanel() : ShowChartsPanel(); });
    // The index is cast unchecked, so the chart buttons must stay in the order of ChartType.
    layout.chartButtons->changed.Subscribe(*this, [this](int index) { ShowChart(static_cast<ChartType>(index)); });
}

void StatsWindow::Show() {
    if (!Hooks<HarbourViewHooks>().IsRewardsShown()) Window::Show();
}

bool StatsWindow::ToggleStats() {
    IsShown() ? Hide() : Show();
    // Reads the state again instead of assuming success, because Show may decline to open the
    // window.
    return IsShown();
}

void StatsWindow::OnWillShow() {
    Window::OnWillShow();
    AnalyticsManager::Instance().LogCustomEvent("stats-window-open", "1");
    ShowReportsPanel();
    UIManager::Instance().HidePopups();
    // Set on any opening, so the profile records that the player has seen this window.
    InventoryManager::Profile().statsTutorialIntroduced = true;
}

void StatsWindow::OnWillHide() {
    Window::OnWillHide();
    // Done here and not in ToggleStats, so that the arrow also turns back when the close button
    // hides the window.
    TopHud::Instance().FlipStatsArrow(false);
}

// Switches both panels together so that exactly one is active, and logs the one shown. It does not
// fill them; the callers do that.
void StatsWindow::SelectTab(bool showsCharts) const {
    layout.tabs->Select(showsCharts ? 1 : 0);
    layout.reportsPanel->SetActive(!showsCharts);
    layout.chartsPanel->SetActive(showsCharts);
    AnalyticsManager::Instance().LogPopupOpen({.popupName = showsCharts ? "Stats-Charts" : "Stats-Reports"});
}

void StatsWindow::ShowReportsPanel() {
    SelectTab(false);
    const PlayerProfile& profile = InventoryManager::Profile();
    layout.carsPurchased->SetText(std::to_string(profile.carsPurchased));
    layout.carsSold->SetText(std::to_string(profile.carsSold));
    layout.quickSells->SetText(std::to_string(profile.quickSells));
    layout.clientRefusals->SetText(std::to_string(profile.clientRefusals));
    layout.totalProfit->SetText(Utility::FormatPrice(profile.totalProfit));
    layout.totalCashSpent->SetText(Utility::FormatPrice(profile.totalCashSpent));
    layout.garageValue->SetText(Utility::FormatPrice(profile.GetTotalGarageValue()));
    // Both arrays must follow CarData::Style, as the rows were built in that order. A new style
    // needs an entry in each, because the loop below runs over all the layout's rows.
    const std::array sold{profile.trucksSold, profile.sedansSold, profile.suvsSold, profile.coupesSold,
                          profile.supersSold};
    const std::array profit{profile.trucksProfit, profile.sedansProfit, profile.suvsProfit, profile.coupesProfit,
                            profile.supersProfit};
    for (std::size_t style = 0; style < layout.styles.size(); ++style) {
        layout.styles[style].carsSoldValue->SetText(std::to_string(sold[style]));
        layout.styles[style].profitValue->SetText(Utility::FormatPrice(profit[style]));
    }
}

void StatsWindow::ShowChartsPanel() {
    SelectTab(true);
    AudioManager::Play("nextAuction");
    // Returns to the chart that was selected last, as the buttons keep their selection while the
    // reports are shown.
    ShowChart(static_cast<ChartType>(layout.chartButtons->Selected()));
}

void StatsWindow::ShowChart(ChartType type) {
    layout.header->SetText(kHeaders.at(static_cast<std::size_t>(type)));
    std::vector<LineChart::Point> points;
    // Starting at 0 keeps the top of the axis from going negative when the period holds only
    // losses.
    std::int64_t max = 0;
    bool isFlat = true;
    for (const std::int64_t value :
         DailyValues(type, PlayerStats::Instance().data.transactions, InventoryManager::Profile(), kDaysToShow)) {
        max = std::max(max, value);
        // Tests for zero and not for `max`, so a period with nothing but losses still counts as
        // having something to show.
        isFlat = isFlat && value == 0;
        // The number of points so far gives the age of the day: the first is 14 days back, the
        // fifteenth is today.
        points.push_back({static_cast<double>(value), DayLabel(kDaysToShow - static_cast<int>(points.size()))});
    }
    layout.emptyNote->SetActive(isFlat);
    layout.chart->Show(std::move(points), AxisFor(type, max));
}

}  // namespace torvane
