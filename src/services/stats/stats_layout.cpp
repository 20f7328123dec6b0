/*
 * Builds the widget tree of the statistics window and hands back pointers to the parts that change
 * later. BuildStatsLayout makes the page with its title row and tabs, has BuildReports fill the
 * first panel, and then adds the charts panel. Captions and icons are fixed here, while figures
 * start out empty and are written by StatsWindow whenever a panel is shown.
 */
#include "services/stats/stats_layout.h"

#include "platform/widgets/scroll_list.h"
#include "ui/car_cards/style_icon.h"

namespace torvane {
namespace {

using namespace theme;

// Returns the label of the figure, not the card, because the caller only needs somewhere to write
// the number.
Label* AddFigure(Widget& parent, const char* caption, const char* icon) {
    Widget& card = kit::Card(parent, 0, 18).Row(20);
    kit::Icon(card, icon, 88);
    return &kit::Stat(card, caption);
}

void BuildReports(Widget& page, StatsLayout& layout) {
    auto& list = page.Add<ScrollList>(Direction::Vertical, 18).Named("reports").Grow();
    layout.reportsPanel = &list;
    Widget& content = list.Content().Padding({0, 0, 0, 12});
    // The total stands above the two-column grid as a full-width card, in larger type than the
    // figures below.
    layout.totalProfit = &AddFigure(content, "Total profit", "icons/profit")->FontSize(60).Tint(kGo);
    Widget& grid = content.Add<Widget>().Grid(2, 18);
    layout.carsPurchased = AddFigure(grid, "Cars purchased", "icons/key");
    layout.carsSold = AddFigure(grid, "Cars sold", "icons/handshake");
    layout.quickSells = AddFigure(grid, "Quick sells", "icons/bolt");
    layout.clientRefusals = AddFigure(grid, "Client refusals", "icons/thumb_down");
    layout.totalCashSpent = AddFigure(grid, "Total cash spent", "icons/cash");
    layout.garageValue = AddFigure(grid, "Garage value", "icons/garage");

    Widget& table = kit::Card(content, 6, {28, 14});
    // Rows follow the numeric order of CarData::Style, and `layout.styles` is indexed by the same
    // number. StatsWindow must therefore supply its figures per style in that order.
    for (int style = 0; style < CarData::kStyleCount; ++style) {
        if (style > 0) kit::Divider(table);
        Widget& row = kit::Row(table, 28);
        kit::Icon(row, StyleIcon(static_cast<CarData::Style>(style)), 116);
        kit::Heading(row, NameOf(static_cast<CarData::Style>(style))).FontSize(44).Grow();
        layout.styles[style].carsSoldValue = &kit::Stat(row, "Sold", "", Align::End);
        // The fixed width keeps the profit column aligned from row to row, however long the
        // amounts are.
        layout.styles[style].profitValue = &kit::Stat(row, "Profit", "", Align::End).Aligned(Align::End).Width(230);
    }
}

}  // namespace

StatsLayout BuildStatsLayout(Widget& root) {
    StatsLayout layout{};
    Widget& page = kit::Page(root);
    Widget& titleRow = kit::Row(page);
    kit::Title(titleRow, "Statistics").Grow();
    layout.close = &kit::CloseButton(titleRow);
    // StatsWindow relies on these positions: 0 is Reports and 1 is Charts.
    layout.tabs = &page.Add<Tabs>(std::vector<std::string>{"Reports", "Charts"});
    BuildReports(page, layout);

    layout.chartsPanel = &kit::Card(page, kGap).Grow();
    layout.header = &kit::Heading(*layout.chartsPanel, "").Centered();
    layout.chart = &layout.chartsPanel->Add<LineChart>().Grow();
    // Over the flat line of a chart that has nothing to show yet. The chart itself rebuilds its children.
    layout.emptyNote = &kit::Column(*layout.chartsPanel, 18, Align::Center).CenterAt({0.5f, 0.45f}).Inactive();
    kit::Icon(*layout.emptyNote, "icons/profit", 140);
    kit::Body(*layout.emptyNote, "Nothing to show for these two weeks yet.\nTrade a few cars and watch it grow!")
        .Centered()
        .Tint(kMuted);
    // The order must match ChartType, since StatsWindow casts the selected index straight to it:
    // index 2, "Profit", becomes DailyProfit.
    layout.chartButtons = &layout.chartsPanel->Add<Tabs>(std::vector<std::string>{"Wallet", "Sales", "Profit", "Cars"});
    for (Button* button : layout.chartButtons->Children<Button>()) button->Sound("nextAuction");
    return layout;
}

}  // namespace torvane
