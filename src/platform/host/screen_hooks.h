// What the window and the driver need of the interface: it is sized, drawn, touched and described through this.
// Positions are window pixels from the top left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

class Painter;

enum class Key { Backspace, Enter, Escape };
enum class TargetKind { Button, Slider, Input, List, World };

struct ScreenTarget {
    std::string name, text;
    TargetKind kind = TargetKind::Button;
    // Where a touch reaches it; for a slider, on the handle.
    Vec2 point{0};
    // For a slider, of the track.
    Vec2 size{0};
};

struct ScreenDescription {
    std::vector<std::string> texts;
    // Only what a touch would reach now.
    std::vector<ScreenTarget> targets;
};

class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    virtual void Resize(Vec2 /*pixels*/) {}
    virtual void Draw(Painter& /*painter*/) {}

    virtual void PointerDown(Vec2 /*pixel*/) {}
    // Also while the pointer is up.
    virtual void PointerMove(Vec2 /*pixel*/) {}
    virtual void PointerUp(Vec2 /*pixel*/) {}
    virtual void Pinch(float /*factor*/) {}
    virtual void Wheel(float /*notches*/) {}
    virtual void TypeText(std::string_view /*utf8*/) {}
    virtual void PressKey(Key /*key*/) {}
    virtual bool WantsText() const { return false; }

    virtual ScreenDescription Describe() { return {}; }
};

}  // namespace torvane
