// A value between two bounds, set by dragging a handle or pressing the track.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class Slider : public WidgetOf<Slider> {
public:
    Slider();

    // These three raise `changed` when the value changes, as the player's touch does.
    void SetRange(float minimum, float maximum);
    void SetValue(float wanted);
    void SetNormalizedValue(float fraction) { SetValue(Lerp(min, max, fraction)); }
    void SetValueWithoutNotify(float wanted);

    float Value() const { return value; }
    float NormalizedValue() const { return max > min ? (value - min) / (max - min) : 0; }
    float Min() const { return min; }
    float Max() const { return max; }

    // Of the filled part and the handle's dot.
    void SetColor(Color color) override;
    Color GetColor() const override { return filled->GetColor(); }
    // A marker for a value goes in here, at CenterAt({normalizedValue, 0.5f}).
    Widget& Track() const { return *track; }
    Widget& Knob() const { return *knob; }

    Event<float> changed;
    Event<> released;

private:
    void Follow(const Pointer& pointer);
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    void CollectTargets(std::vector<TouchTarget>& targets) override;

    Widget *track, *filled, *knob, *dot;
    float min = 0, max = 1, value = 0;
};

}  // namespace torvane
