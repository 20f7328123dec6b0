/*
 * Draws rings, polygons, progress bars and a dimming layer, each from its current size and the
 * colour kept in Shape. Values and corners are stored as fractions and scaled at draw time, so a
 * resized widget needs no update.
 */
#include "platform/widgets/shapes.h"

#include "platform/graphics/painter.h"

namespace torvane {

void Ring::Draw(Painter& painter) {
    const Rect box = ContentRect();
    const float outer = std::min(box.w, box.h) / 2;
    // In a box of 100 by 80 with thickness 10, the radii are 30 and 40, and amount 0.25 sweeps 90
    // degrees. A thickness beyond the outer radius gives a disc.
    if (amount > 0) painter.FillArc(box.Center(), std::max(0.0f, outer - thickness), outer, 0, 360 * amount, color);
}

void Polygon::Draw(Painter& painter) {
    // Scales a copy, since `corners` must remain fractions for the next draw.
    std::vector<Vec2> points = corners;
    for (Vec2& point : points) point *= LocalRect().Size();
    painter.FillConvex(points, color);
}

ProgressBar::ProgressBar(Color color, Color track) : WidgetOf(color) {
    Background(track, kRound);
}

Tween ProgressBar::TweenValue(float to, float seconds) {
    return TweenTo(
        *this, [this] { return value; }, [this](float now) { SetValue(now); }, to, seconds);
}

void ProgressBar::Draw(Painter& painter) {
    Rect bar = ContentRect();
    // Never narrower than its own round ends.
    bar.w = std::max(bar.w * value, std::min(bar.w, bar.h));
    if (value > 0) painter.FillRect(bar, color, kRound);
}

Dimmer::Dimmer(Color color) : WidgetOf(color) {
    Fill().Named("dimmer").BlocksTouch();
}

void Dimmer::SetHole(Vec2 canvasCenter, float holeRadius) {
    holeCenter = canvasCenter;
    hole = holeRadius;
}

void Dimmer::Draw(Painter& painter) {
    if (color.a <= 0) return;
    if (hole > 0) return painter.FillAroundHole(LocalRect(), color, ToLocal(holeCenter), hole);
    painter.FillRect(LocalRect(), color);
}

// A point in the hole does not belong to the dimmer. The colour is not considered, so a fully
// transparent dimmer, which draws nothing, still covers its area for touches.
bool Dimmer::ContainsPoint(Vec2 local) const {
    return LocalRect().Contains(local) && (hole <= 0 || glm::distance(local, ToLocal(holeCenter)) > hole);
}

void Dimmer::CollectTargets(std::vector<TouchTarget>& targets) {
    // Without a subscriber a tap has no effect, so no button is reported.
    if (tapped.HasSubscribers()) targets.push_back(TargetOfKind("button"));
}

}  // namespace torvane
