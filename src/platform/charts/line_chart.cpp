/*
 * Show builds the grid and captions as child widgets and starts the growth; Draw paints the line
 * over the same content area from the stored points. Both take heights from HeightOf, so line and
 * grid agree.
 */
#include "platform/charts/line_chart.h"

#include "platform/graphics/painter.h"
#include "platform/kit/kit.h"

namespace torvane {

float LineChart::HeightOf(double value) const {
    // Negative values give 0 and those beyond the top give 1. `top` is at least 1, so an empty
    // axis is no division by zero.
    return Clamp01(static_cast<float>(value / top));
}

void LineChart::Show(std::vector<Point> newPoints, const Axis& axis) {
    constexpr int kMostDivisions = 20;
    points = std::move(newPoints);
    top = std::max(axis.size, 1.0);
    Padding({130, 30, 40, 70});
    DestroyChildren();
    // A size of 100 in units of 25 gives five lines, both ends included.
    for (int i = 0; i <= kMostDivisions && i * axis.unitsPerDivision <= axis.size; ++i) {
        const double value = i * axis.unitsPerDivision;
        const float y = 1 - HeightOf(value);
        Add<Widget>().Span({0, y}, {1, y}).Height(3).Background(theme::kInk.WithAlpha(i == 0 ? 0.3f : 0.07f));
        kit::Caption(*this, axis.label(value)).Aligned(Align::End).Width(116).Pin({0, y}, anchor::kRight, {-18, 0});
        // Without a positive unit, further lines would not rise above the axis.
        if (axis.unitsPerDivision <= 0) break;
    }
    for (std::size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        if (!points[i].label.empty()) kit::Caption(*this, points[i].label).Pin({x, 1}, anchor::kTop, {0, 22});
    }
    // An earlier animation would otherwise go on writing `growth` too.
    KillTweens();
    growth = 0;
    TweenValue(*this, 0.0f, 1.0f, 0.4f, [this](float value) { growth = value; });
}

void LineChart::Draw(Painter& painter) {
    if (points.size() < 2) return;
    const Rect plot = ContentRect();
    std::vector<Vec2> line;
    for (const Point& point : points) {
        // The line's size so far is the index of this point: the third of five lands at 0.5.
        const float x = static_cast<float>(line.size()) / static_cast<float>(points.size() - 1);
        line.push_back(plot.Min() + plot.Size() * Vec2(x, 1 - HeightOf(point.value) * growth));
    }
    for (const Vec2 point : line) {
        painter.FillRect(Rect::Between({point.x - 14, point.y}, {point.x + 14, plot.Max().y}),
                         theme::kBrand.WithAlpha(0.16f));
    }
    painter.StrokePath(line, theme::kBrand, 9);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The colour needs the raw value, since the height has lost its sign.
        painter.FillRect(Rect::Around(line[i], Vec2(26)), points[i].value < 0 ? theme::kStop : theme::kBrand, kRound);
        painter.FillRect(Rect::Around(line[i], Vec2(12)), theme::kWhite, kRound);
    }
}

}  // namespace torvane
