// The fingers on the map in this frame, in canvas units. The widget that shows the town reports them.
#pragma once

#include <vector>

#include "platform/runtime/math.h"

namespace torvane {

struct MapInput {
    struct Touch {
        Vec2 position{0};
        Vec2 delta{0};
    };

    // How far the first finger moved, in tens of canvas units, to the right and upwards.
    Vec2 Axes() const { return touches.empty() ? Vec2(0) : touches[0].delta * Vec2(0.1f, -0.1f); }

    // A finger that lifts stays listed for that frame, so that its tap can still be told from a drag.
    std::vector<Touch> touches;
    // The wheel's pinch; above 1 zooms in.
    float pinch = 1;
    // Of the first finger.
    bool pressed = false;
    bool released = false;
    bool overInterface = false;
};

class MapInputHooks {
public:
    virtual ~MapInputHooks() = default;

    virtual MapInput ReadInput() const { return {}; }
};

}  // namespace torvane
