// The curves that tweens follow. All take a progress from 0 to 1.
#pragma once

namespace torvane {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    OutExpo, OutElastic, OutBounce,
};
// clang-format on

float Evaluate(Ease ease, float t);

// Leaps to 1, then swings around 0 about `vibrato` times a second and dies down. `elasticity` (0 to 1) is how far it
// swings the other way.
float PunchCurve(float t, float seconds, int vibrato, float elasticity);
// Jitters within -1 to 1 about `vibrato` times a second and fades out. Each axis jitters in its own way.
float ShakeCurve(float t, float seconds, int vibrato, int axis = 0);
// `jumps` arcs of height 1.
float JumpCurve(float t, int jumps);

}  // namespace torvane
