/*
 * Builds a wheel about the x axis: a lathed tyre and rim, a disc set back inside it, then flat
 * spokes or holes and a cone for the hub. The rim's kind is first reduced to a few proportions, so
 * showroom wheels all run through the same steps. Town detail returns early with a tyre and one
 * disc.
 */
#include "ui/car_models/car_parts.h"
#include "ui/car_models/car_surfaces.h"

namespace torvane {
namespace {

constexpr int kSides = 14;
constexpr int kTownSides = 8;

struct RimLook {
    float size;  // Against the tyre's radius.
    int spokes;
    float spokeWidth;  // Half a spoke, against the rim's radius.
    bool solid;        // A pressed disc, whose "spokes" are its holes.
};

RimLook LookOf(RimKind kind) {
    switch (kind) {
        case RimKind::Star:
            return {0.7f, 5, 0.19f, false};
        case RimKind::Multi:
            return {0.73f, 10, 0.075f, false};
        case RimKind::Tri:
            return {0.72f, 3, 0.36f, false};
        case RimKind::Offroad:
            return {0.56f, 6, 0.2f, false};
        case RimKind::Wire:
            return {0.68f, 14, 0.05f, false};
        case RimKind::Steel:
            return {0.6f, 6, 0.11f, true};
        case RimKind::Hubcap:
            break;
    }
    // Hubcap lands here. With no spokes the loop in BuildWheel never runs, so nothing is divided
    // by 0.
    return {0.56f, 0, 0, true};
}

// The first step only sets the edge; the second, at the same x with radius 0, makes LatheShape
// fill the circle with one facet.
Shape Disc(float radius, float x, Surface surface, int sides) {
    return LatheShape({{radius, x, {}}, {0, x, surface}}, sides);
}

}  // namespace

Shape BuildWheel(const WheelDesign& wheel, CarDetail detail) {
    const RimLook look = LookOf(wheel.rim);
    const Surface metal{wheel.color};
    const float radius = wheel.radius;
    const float face = wheel.width / 2;
    const float rim = radius * look.size;
    if (detail == CarDetail::Town) {
        Shape shape =
            LatheShape({{radius, -face, {}}, {radius, face, finish::kTyre}, {0, face, finish::kTyre}}, kTownSides);
        shape.Add(Disc(radius * 0.6f, face + 0.015f, metal, 5));
        return shape;
    }

    // The layers behind the face are kept apart so that they don't coincide: disc at dish, spokes
    // 0.01 in front, the rim's inner edge at 0.012. The disc reaches 0.9 of the rim, past that
    // edge at 0.86, which leaves no gap.
    const float dish = face - 0.03f;
    Shape shape = LatheShape({{0, -face, {}},
                              {radius, -face, finish::kTyre},
                              {radius, face - 0.04f, finish::kTyre},
                              {radius * (wheel.whitewall ? 0.8f : 0.86f), face, finish::kTyreWall},
                              {rim, face, wheel.whitewall ? finish::kWhite : finish::kTyreWall},
                              {rim * 0.86f, dish + 0.012f, metal}},
                             kSides);
    shape.Add(Disc(rim * 0.9f, dish, look.solid ? metal : finish::kShadow, kSides));

    const float half = rim * look.spokeWidth;
    // Holes run from 0.56 to 0.76 of the rim; spokes start at the axle.
    const float inner = look.solid ? rim * 0.56f : 0;
    const float outer = look.solid ? rim * 0.76f : rim * 0.9f;
    Shape spoke;
    spoke.AddFacet({{0, inner, -half}, {0, outer, -half * 0.75f}, {0, outer, half * 0.75f}, {0, inner, half}},
                   look.solid ? finish::kShadow : metal);
    for (int i = 0; i < look.spokes; ++i) {
        shape.Add(spoke.Turned(360.0f * static_cast<float>(i) / static_cast<float>(look.spokes), {1, 0, 0})
                      .Moved({dish + 0.01f, 0, 0}));
    }
    const bool capped = wheel.rim == RimKind::Hubcap;
    shape.Add(
        LatheShape({{rim * (capped ? 0.66f : 0.32f), dish, {}}, {0, face + 0.025f, capped ? finish::kWhite : metal}},
                   capped ? 8 : 6));
    return shape;
}

}  // namespace torvane
