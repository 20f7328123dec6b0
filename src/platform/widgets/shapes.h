// Widgets that draw one simple shape.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

// A widget whose colour is that of its shape, not of its background.
class Shape : public Widget {
public:
    explicit Shape(Color color) : color(color) {}

    void SetColor(Color value) override { color = value; }
    Color GetColor() const override { return color; }

protected:
    Color color;
};

// A radial fill: part of a ring, clockwise from the top. Turn the widget to begin elsewhere. Thickness kRound is a
// disc.
class Ring : public WidgetOf<Ring, Shape> {
public:
    Ring(Color color, float thickness, float amount = 1) : WidgetOf(color), thickness(thickness), amount(amount) {}

    void SetAmount(float value) { amount = Clamp01(value); }
    float Amount() const { return amount; }

private:
    void Draw(Painter& painter) override;

    float thickness, amount;
};

// A convex shape whose corners are fractions of the widget's size: arrows, the tails of bubbles.
class Polygon : public WidgetOf<Polygon, Shape> {
public:
    Polygon(Color color, std::vector<Vec2> corners) : WidgetOf(color), corners(std::move(corners)) {}

private:
    void Draw(Painter& painter) override;

    std::vector<Vec2> corners;
};

// Fills from the left, over a rounded track.
class ProgressBar : public WidgetOf<ProgressBar, Shape> {
public:
    ProgressBar(Color color, Color track);

    void SetValue(float fraction) { value = fraction > 0 ? std::min(fraction, 1.0f) : 0; }
    float Value() const { return value; }
    Tween TweenValue(float to, float seconds);

private:
    void Draw(Painter& painter) override;

    float value = 0;
};

// Darkens and blocks all that is behind it, but for an optional round hole that lets light and touches through.
class Dimmer : public WidgetOf<Dimmer, Shape> {
public:
    explicit Dimmer(Color color);

    // In canvas units; radius 0 closes it.
    void SetHole(Vec2 canvasCenter, float holeRadius);

    Event<> tapped;

private:
    void Draw(Painter& painter) override;
    bool ContainsPoint(Vec2 local) const override;
    void OnTap(const Pointer& /*pointer*/) override { tapped.Raise(); }
    void CollectTargets(std::vector<TouchTarget>& targets) override;

    Vec2 holeCenter{0};
    float hole = 0;
};

}  // namespace torvane
