// Anything that can be tapped. It squeezes under the finger and plays its sound; what it looks like is up to its
// background and children. Switched off with SetInteractable(false).
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

// How widgets reach the game's sound service.
class WidgetHooks {
public:
    virtual ~WidgetHooks() = default;
    virtual void PlaySound(std::string_view /*clipName*/) {}
};

class Button : public WidgetOf<Button> {
public:
    Button() { BlocksTouch(); }

    Subscription OnClick(const Owner& owner, Action action) { return clicked.Subscribe(owner, std::move(action)); }
    // "click" at first.
    Button& Sound(std::string clipName);
    // For a button whose handler chooses the sound.
    Button& Silent() { return Sound({}); }
    // For invisible areas and overlays.
    Button& Motionless();

    Event<> clicked;
    // Every press is followed by a release, also when the touch is cancelled.
    Event<> pressed;
    Event<> released;

protected:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnTap(const Pointer& pointer) override;
    bool ContainsPoint(Vec2 local) const override;
    void CollectTargets(std::vector<TouchTarget>& targets) override { targets.push_back(TargetOfKind("button")); }

private:
    void Squeeze(float to, float seconds, Ease ease);

    std::string sound = "click";
    bool squeezes = true;
    Tween squeeze;
};

// An invisible area that reports raw touches, for swipes and holds.
class TouchArea : public WidgetOf<TouchArea> {
public:
    TouchArea() { BlocksTouch(); }

    Event<const Pointer&> pressed, dragged, released, tapped;

private:
    void OnPointerDown(const Pointer& pointer) override { pressed.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { released.Raise(pointer); }
    void OnTap(const Pointer& pointer) override { tapped.Raise(pointer); }
    bool TakesDrag(Vec2 /*direction*/) const override { return dragged.HasSubscribers(); }
    void OnDrag(const Pointer& pointer) override { dragged.Raise(pointer); }
    void CollectTargets(std::vector<TouchTarget>& targets) override { targets.push_back(TargetOfKind("world")); }
};

}  // namespace torvane
