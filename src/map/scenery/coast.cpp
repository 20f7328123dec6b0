/*
 * Lays the ground outside the town and the sea around it, with land towards -z and open water
 * towards +z. BuildCoast puts meadow on three sides, builds the quay, then fills the shore on both
 * sides of it in strips from AlongBeaches, and closes with the sea. BuildWaves returns a separate
 * translucent mesh. Both sample WaterlineAt at the same x values through AlongBeaches, so the foam
 * follows the same straight segments as the sand.
 */
#include <cmath>
#include <functional>

#include "map/scenery/terrain.h"

namespace torvane {
namespace {

constexpr float kFar = 600;  // beyond the reach of any camera
constexpr float kStride = 6;
constexpr std::uint32_t kMeadow = 0x92D466, kSand = 0xFAE8B6, kWetSand = 0xEBD198;
constexpr std::uint32_t kShallows = 0x7FE0E6, kSea = 0x43B7E3, kDeepSea = 0x2F9BD8;

void Rectangle(MeshBuilder& b, Vec2 min, Vec2 max, float y) {
    b.Ground({(min.x + max.x) / 2, y, (min.y + max.y) / 2}, max - min);
}

float WaterlineAt(const TownConfig& plan, float x) {
    // The two sines add at most 2.3 either way, so the line stays between 5.3 and 0.7 landward of
    // the quay edge and the quay's face always stands in water.
    return plan.harbour.quayEdgeZ - 3 + 1.6f * std::sin(x * 0.085f) + 0.7f * std::sin(x * 0.23f);
}

// Calls `add(fromX, toX)` for each stretch of the coast on either side of the quay.
void AlongBeaches(const TownConfig& plan, const std::function<void(float, float)>& add) {
    constexpr int kStretches = 28;
    for (int i = 0; i <= kStretches; ++i) {
        // There are 29 stretches a side: 28 of length 6 reach 168, and the last runs in one piece
        // to 600.
        const float near = static_cast<float>(i) * kStride, far = i == kStretches ? kFar : near + kStride;
        add(plan.harbour.quayToX + near, plan.harbour.quayToX + far);
        // `far` and `near` swap places here so that fromX stays below toX; otherwise the quads on
        // this side would be wound the other way and face down.
        add(plan.harbour.quayFromX - far, plan.harbour.quayFromX - near);
    }
}

void BuildQuay(TownModel& town, MeshBuilder& ground, const HarbourPlan& harbour, float landZ) {
    const float width = harbour.quayToX - harbour.quayFromX, middle = harbour.quayFromX + width / 2;
    ground.Paint(0xC4CBD9).Block({middle, kSeaLevel, (landZ + harbour.quayEdgeZ) / 2},
                                 {width, kKerbHeight - kSeaLevel, harbour.quayEdgeZ - landZ});
    // From here on, z = 0 is the edge of the quay, negative z is land, and y = 0 is its top
    // surface.
    Site s(town, ground, {middle, harbour.quayEdgeZ});
    s.Patch(0xFFC53D, {0, -0.35f}, {width, 0.7f}, 2);
    const int bollards = static_cast<int>(width / 7);
    for (int i = 0; i < bollards; ++i) {
        const float x = width * ((static_cast<float>(i) + 0.5f) / static_cast<float>(bollards) - 0.5f);
        s.Patch(0xB4BCCD, {x + 3.5f, (landZ - harbour.quayEdgeZ) / 2}, {0.15f, harbour.quayEdgeZ - landZ});
        s.b.Paint(0x35415F).Cylinder({x, 0, -1.2f}, 0.35f, 0.7f, 5).Block({x + 3, -1, 0.15f}, {1.2f, 0.9f, 0.3f});
    }
    for (const Vec3 box : harbour.boxes) {
        // Boxes are given in world coordinates, so the Site's origin is subtracted.
        const Vec2 bay{box.x - middle, box.z - harbour.quayEdgeZ};
        s.Patch(0xFFC53D, bay, {8.4f, 4.2f}, 2);
        s.Patch(0xAAB3C6, bay, {7.9f, 3.7f}, 3);
    }
}

}  // namespace

void BuildCoast(TownModel& town, MeshBuilder& ground, const TownConfig& plan) {
    const float margin = kRoadHalfWidth + kPavementWidth;
    // The first and last entries are taken as the outer roads, so both lists must be non-empty and
    // in ascending order.
    const Vec2 min = Vec2(plan.columns.front(), plan.rows.front()) - margin;
    const Vec2 max = Vec2(plan.columns.back(), plan.rows.back()) + margin;
    ground.Paint(kMeadow);
    Rectangle(ground, {-kFar, -kFar}, {kFar, min.y}, kKerbHeight);
    Rectangle(ground, {-kFar, min.y}, {min.x, max.y}, kKerbHeight);
    Rectangle(ground, {max.x, min.y}, {kFar, max.y}, kKerbHeight);
    BuildQuay(town, ground, plan.harbour, max.y);

    // Seaward limits of the pale inshore water and of the blend into the deep colour.
    const float shelf = plan.harbour.quayEdgeZ + 9, deep = shelf + 60;
    AlongBeaches(plan, [&](float from, float to) {
        // One band of the shore, between two lines given as (metres past the waterline, height).
        const auto at = [&](float x, Vec2 line) { return Vec3(x, line.y, WaterlineAt(plan, x) + line.x); };
        const Vec2 dune{-13.5f, kKerbHeight}, dry{-3, kKerbHeight}, water{0, kSeaLevel};
        // The dune line can lie up to 18.8 landward of the quay edge. The town's border, max.y,
        // has to be further inland than that, or this quad folds over.
        ground.Paint(kMeadow).Quad(at(from, dune), at(to, dune), {to, kKerbHeight, max.y}, {from, kKerbHeight, max.y});
        ground.Push().Unlit().Paint(kSand).Quad(at(from, dry), at(to, dry), at(to, dune), at(from, dune));
        // The first colour goes with the first two corners and the second with the last two, so
        // neighbouring bands must repeat the colour on their shared line.
        ground.GradientQuad(at(from, water), at(to, water), at(to, dry), at(from, dry), Color::Hex(kWetSand),
                            Color::Hex(kSand));
        ground.GradientQuad({from, kSeaLevel, shelf}, {to, kSeaLevel, shelf}, at(to, water), at(from, water),
                            Color::Hex(kSea), Color::Hex(kShallows));
        ground.Pop();
    });
    ground.Push().Unlit().Paint(kSea);
    // In front of the quay a single quad is enough, since the curve between its ends is hidden
    // under the quay. Its ends use the same waterline as the adjoining beaches, which leaves no
    // gap.
    const auto basin = [&](float x) { return Vec3(x, kSeaLevel, WaterlineAt(plan, x)); };
    const float west = plan.harbour.quayFromX, east = plan.harbour.quayToX;
    ground.GradientQuad({west, kSeaLevel, shelf}, {east, kSeaLevel, shelf}, basin(east), basin(west), Color::Hex(kSea),
                        Color::Hex(kShallows));
    ground.GradientQuad({-kFar, kSeaLevel, deep}, {kFar, kSeaLevel, deep}, {kFar, kSeaLevel, shelf},
                        {-kFar, kSeaLevel, shelf}, Color::Hex(kDeepSea), Color::Hex(kSea));
    Rectangle(ground.Paint(kDeepSea), {-kFar, deep}, {kFar, kFar}, kSeaLevel);
    ground.Pop();
}

MeshRef BuildWaves(const TownConfig& plan) {
    constexpr float kY = kSeaLevel + 0.07f;
    MeshBuilder b;
    b.Unlit();
    AlongBeaches(plan, [&](float from, float to) {
        const auto at = [&](float x, float out) { return Vec3(x, kY, WaterlineAt(plan, x) + out); };
        // The foam is densest 1.6 out to sea and fades to almost nothing 1.8 up the beach.
        b.GradientQuad(at(from, 1.6f), at(to, 1.6f), at(to, -1.8f), at(from, -1.8f), Color::Hex(0xFFFFFF, 0.75f),
                       Color::Hex(0xFFFFFF, 0.1f));
    });
    b.Paint(Color::Hex(0xFFFFFF, 0.4f));
    for (int i = 0; i < 260; ++i) {
        // The first argument of PlaceNoise differs for x, z and length, so the three do not move
        // together for the same `i`. The two 260s are unrelated: one is a count, the other a span
        // in x.
        const Vec3 crest{-150 + 260 * PlaceNoise({1, 0}, i), kY,
                         plan.harbour.quayEdgeZ + 5 + 100 * PlaceNoise({2, 0}, i)};
        const float half = 1.2f + 1.8f * PlaceNoise({3, 0}, i);
        b.Quad(crest - Vec3(half, 0, 0), crest + Vec3(0, 0, 0.3f), crest + Vec3(half, 0, 0), crest - Vec3(0, 0, 0.25f));
    }
    return b.Build();
}

}  // namespace torvane
