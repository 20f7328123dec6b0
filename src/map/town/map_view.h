// How the town is looked at and lit.
//
// The map camera pans in a space of its own, whose x runs to the right of the screen and whose z runs up it.
#pragma once

#include <numbers>

#include "platform/scene3d/material.h"

namespace torvane {

constexpr float kMapPitch = 36;
constexpr float kMapYaw = 135;
// The world's origin, where the dealership stands, in pan space.
constexpr Vec2 kPanOrigin{-75.5f, -474};
// Where the camera first looks: north-west of the dealership, so that the car market at the town's far corner comes
// out from under the badges in the top left, and every label of the first view can be read from 9:19.5 to 3:4.
constexpr Vec2 kStartView{-84.5f, -425};

inline Vec2 ToPanSpace(Vec2 place) {
    return kPanOrigin + Vec2(place.x + place.y, place.x - place.y) / std::numbers::sqrt2_v<float>;
}

inline Vec3 FromPanSpace(Vec2 pan) {
    const Vec2 offset = pan - kPanOrigin;
    return Vec3(offset.x + offset.y, 0, offset.x - offset.y) / std::numbers::sqrt2_v<float>;
}

// From the left of the screen, to agree with the shadows that are modelled on the ground.
inline const Lighting kTownLight{.towardsSun = {-0.6f, 0.8f, 0},
                                 .sun = {0.24f, 0.21f, 0.14f},
                                 .sky = {0.81f, 0.83f, 0.88f},
                                 .ground = {0.76f, 0.76f, 0.84f}};

}  // namespace torvane
