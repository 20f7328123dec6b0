// A line through evenly spaced values, over a vertical axis that starts at 0.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class LineChart : public WidgetOf<LineChart> {
public:
    struct Point {
        double value = 0;
        std::string label;  // Under the axis; most are empty.
    };
    struct Axis {
        double size = 0;
        double unitsPerDivision = 0;
        std::function<std::string(double)> label;
    };

    // Values below 0 rest on the axis, in the warning colour.
    void Show(std::vector<Point> newPoints, const Axis& axis);
    const std::vector<Point>& Points() const { return points; }

private:
    void Draw(Painter& painter) override;
    float HeightOf(double value) const;

    std::vector<Point> points;
    double top = 1;
    float growth = 1;
};

}  // namespace torvane
