// How a pointing hand keeps out of the way: the hand turns about its fingertip, and the fingertip moves along what it
// points at, to the first side and spot from which its palm covers no text in sight and its picture stays on the
// screen. The side and spot it was given are kept whenever they are clear.
#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/widget.h"

namespace torvane {

class HandPlacement {
public:
    // Once a frame, after whoever places the hand has done so, for a hand whose fingertip is its own centre and whose
    // picture, `pictureSize` across, points left from there at rest. `target` tells, when asked, where the fingertip
    // may rest, in canvas units; without that the fingertip stays where it was put.
    using TargetRect = std::function<std::optional<Rect>()>;
    void Update(Widget& hand, float pictureSize, const TargetRect& target);

private:
    struct Pose {
        float rotation = 0;
        Vec2 scale{1};
        bool operator==(const Pose&) const = default;
    };
    void Choose(Widget& hand, float pictureSize, Vec2 tip, const TargetRect& target);

    std::optional<Pose> given, applied;
    // Where the fingertip was put, and how far, in canvas units, it is moved from there.
    Vec2 givenPosition{0}, tipShift{0};
    std::optional<Vec2> appliedPosition;
    Vec2 lastLook{0};
    float sinceLook = 0;
};

}  // namespace torvane
