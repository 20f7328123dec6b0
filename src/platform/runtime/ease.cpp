/*
 * Works out a curve's value from its arguments alone, with no state kept between calls. Plain
 * eases go through a function table indexed by the enum. Punch and shake share one helper that
 * blends between fading peaks, each passing in its own peak heights; jumps are parabolas.
 */
#include "platform/runtime/ease.h"

#include <array>
#include <cmath>

#include <tweeny/easing.h>

#include "platform/runtime/math.h"
#include "platform/runtime/random.h"

namespace torvane {
namespace {

template <class... Curves>
constexpr std::array<float (*)(float, float, float), sizeof...(Curves)> CurveTable() {
    return {&Curves::template run<float>...};
}

using E = tweeny::easing;
// In the order of Ease.
constexpr auto kCurves =
    CurveTable<E::linearEasing, E::sinusoidalInEasing, E::sinusoidalOutEasing, E::sinusoidalInOutEasing,
               E::quadraticInEasing, E::quadraticOutEasing, E::quadraticInOutEasing, E::cubicInEasing,
               E::cubicOutEasing, E::cubicInOutEasing, E::quarticInEasing, E::quarticOutEasing, E::quarticInOutEasing,
               E::backInEasing, E::backOutEasing, E::backInOutEasing, E::exponentialOutEasing, E::elasticOutEasing,
               E::bounceOutEasing>();
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::OutBounce) + 1);

// Goes from 0 through `peak(1)` ... `peak(swings - 1)` back to 0, each peak lower than the one before.
template <class Peak>
float Swing(float t, float seconds, int vibrato, Peak peak) {
    const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    const auto at = [&](int i) {
        // With 0.5 seconds and a vibrato of 10 there are 5 swings, and peaks 1 to 4 are scaled by
        // 1, 0.8, 0.6 and 0.4 before the final 0.
        return i <= 0 || i >= swings ? 0 : peak(i) * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));
    };
    const float position = Clamp01(t) * static_cast<float>(swings);
    const int swing = static_cast<int>(position);
    return Lerp(at(swing), at(swing + 1), Evaluate(Ease::InOutSine, position - static_cast<float>(swing)));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    return kCurves.at(static_cast<std::size_t>(ease))(t, 0, 1);
}

float PunchCurve(float t, float seconds, int vibrato, float elasticity) {
    return Swing(t, seconds, vibrato, [&](int i) { return i % 2 == 1 ? 1 : -elasticity; });
}

float ShakeCurve(float t, float seconds, int vibrato, int axis) {
    // Seeding from the swing number gives the same peak on every frame of that swing, with no
    // generator to keep.
    return Swing(t, seconds, vibrato,
                 [&](int i) { return Random(i * 3 + axis).Range(0.5f, 1.0f) * ((i + axis) % 2 == 1 ? 1.0f : -1.0f); });
}

float JumpCurve(float t, int jumps) {
    // At t = 1 the remainder is 0, so the last arc lands. Two jumps at t = 0.25 give arc 0.5 and
    // height 1.
    const float arc = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.0f);
    return 4 * arc * (1 - arc);
}

}  // namespace torvane
