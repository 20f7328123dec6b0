// The widgets of StatsWindow.
#pragma once

#include "core/cars/car_data.h"
#include "platform/charts/line_chart.h"
#include "platform/kit/choices.h"
#include "platform/kit/kit.h"

namespace torvane {

// Non-owning pointers into the tree that BuildStatsLayout creates under its root, so they are
// valid only while those widgets exist.
struct StatsLayout {
    struct StyleRow {
        Label *profitValue, *carsSoldValue;
    };

    Button* close;
    Tabs* tabs;

    Widget* reportsPanel;
    Label *carsPurchased, *carsSold, *quickSells, *clientRefusals, *totalProfit, *totalCashSpent, *garageValue;
    // Indexed by the numeric value of CarData::Style.
    std::array<StyleRow, CarData::kStyleCount> styles;

    Widget* chartsPanel;
    Label* header;
    LineChart* chart;
    Widget* emptyNote;
    Tabs* chartButtons;
};

StatsLayout BuildStatsLayout(Widget& root);

}  // namespace torvane
