/*
 * Grows plants and shapes land from low-sided solids, with proportions varied by the Site. Hills,
 * ponds and islands start from one Blob outline, which is reused at several scales so that their
 * layers keep the same shape. Trees and palms restore the builder's transform with Pop, since
 * landmarks place them among other parts; Rock, Pond and Island leave it changed, so nothing else
 * should be drawn through the same Site after them.
 */
#include <cmath>

#include "map/scenery/props.h"

namespace torvane::props {
namespace {

constexpr std::uint32_t kBark = 0x94684A;

// A rounded, slightly uneven outline that fills `size`.
MeshBuilder::Outline Blob(Site& s, Vec3 size, int corners) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::radians(360.0f) * static_cast<float>(i) / static_cast<float>(corners);
        // The factor is at most half, so no corner leaves `size`, and at least 0.44, so the
        // outline never caves in far. One draw scales x and z together, which keeps the corner on
        // its ray.
        outline.push_back(Vec2(std::cos(angle) * size.x, std::sin(angle) * size.z) * s.Vary(0.44f, 0.5f));
    }
    return outline;
}

// Rings made from one outline have equal numbers of corners in the same order, so a Loft can join
// them without twisting.
MeshBuilder::Ring RingOf(const MeshBuilder::Outline& outline, float scale, float y) {
    MeshBuilder::Ring ring;
    for (const Vec2 point : outline) ring.emplace_back(point.x * scale, y, point.y * scale);
    return ring;
}

}  // namespace

void Tree(Site& s, Vec3 at) {
    const float scale = s.Vary(0.85f, 1.2f);
    // A six-sided crown looks the same after 60 degrees, so this range covers each distinct turn.
    s.b.Push().Translate(at).RotateY(s.Vary(0, 60)).Scale(scale).Paint(kBark).Cone({0, 0, 0}, 0.36f, 3, 4);
    s.b.Paint(s.Pick({0x58B947, 0x6FC94F, 0x43A850, 0x8BD050, 0x58B947, 0x4DB35E, 0x6FC94F, 0xF7A8C4, 0xF2B544}));
    s.b.Lathe({0, 1.3f, 0}, {{0, 0}, {1.65f, 0.8f}, {1.75f, 1.9f}, {1.05f, 3}, {0, 3.3f}}, 6).Pop();
    // RoundMass gets unscaled coordinates after Pop, so the scale has to be applied by hand.
    s.RoundMass(at, 1.7f * scale, 4.5f * scale);
}

void Pine(Site& s) {
    const float scale = s.Vary(0.9f, 1.45f);
    s.b.Push().RotateY(s.Vary(0, 60)).Scale(scale).Paint(kBark).Cone({0, 0, 0}, 0.35f, 2, 4);
    s.b.Paint(s.Pick({0x2F9159, 0x38A05C, 0x2A8560})).Cone({0, 0.8f, 0}, 1.75f, 2.9f, 6);
    s.b.Cone({0, 2.4f, 0}, 1.25f, 2.8f, 6).Pop();
    s.RoundMass({0, 0, 0}, 1.5f * scale, 4.8f * scale);
}

void Palm(Site& s, Vec3 at) {
    const Vec3 top{s.Vary(-0.6f, 0.6f), s.Vary(4, 5), s.Vary(-0.6f, 0.6f)};
    // The second Translate moves the origin to the tip of the leaning trunk, where the leaves
    // meet.
    s.b.Push().Translate(at).Paint(0xB98D5F).Rod({0, 0, 0}, top, 0.22f, 4).Translate(top).RotateY(s.Vary(0, 60));
    for (int leaf = 0; leaf < 7; ++leaf) {
        const Vec3 left{-0.55f, 0.45f, 1.2f}, right{0.55f, 0.45f, 1.2f};
        s.b.RotateY(360.0f / 7).Paint(leaf % 2 ? 0x3FAE55 : 0x58C25A);
        // A leaf climbs to 0.45 and then bends down to -0.45 at its tip. Seven turns of 360 / 7
        // complete the crown.
        s.b.Triangle({0, 0, 0}, left, right).Triangle(left, {0, -0.45f, 2.7f}, right);
    }
    s.b.Pop();
    s.RoundMass(at, 1.3f, top.y);
}

void Bush(Site& s, Vec3 at) {
    const float radius = s.Vary(0.8f, 1.2f);
    s.b.Paint(s.Pick({0x4FAE55, 0x63BE52}))
        .Lathe(at, {{radius, 0}, {radius * 0.8f, radius * 0.8f}, {0, radius * 1.15f}}, 5);
}

void Flowers(Site& s, Vec3 size, Vec3 at) {
    s.b.Paint(0x4FAE55).Block(at, {size.x, 0.4f, size.z});
    // The number follows the area and is rounded down: a bed of 4.6 by 1.3 gets seven flowers.
    // Their heights vary above the 0.4 of the bed, so overlapping ones rarely share a plane.
    for (int i = 0; i < static_cast<int>(size.x * size.z * 1.3f); ++i) {
        const Vec3 place{s.Vary(-0.45f, 0.45f) * size.x, s.Vary(0.42f, 0.6f), s.Vary(-0.35f, 0.35f) * size.z};
        s.b.Paint(s.Pick({0xFF7FA8, 0xFFD84D, 0xFFFFFF, 0xFF6B5E})).Ground(at + place, {0.42f, 0.42f});
    }
}

void Rock(Site& s) {
    const float radius = s.Vary(1.2f, 2.3f);
    s.b.RotateY(s.Vary(0, 70)).Paint(s.Pick({0xA6AFBF, 0x929CB0, 0xBAC1CE}));
    // The base is sunk by 1.3, so size mostly changes how much shows: a radius of 1.2 rises 0.08
    // above the origin, one of 2.3 about 1.35.
    s.b.Lathe({0, -1.3f, 0}, {{radius, 0}, {radius * 0.75f, radius * 0.8f}, {0, radius * 1.15f}}, 5);
}

void Hill(Site& s, Vec3 size) {
    const auto outline = Blob(s, size, 9);
    s.b.Paint(s.Pick({0x86CB5E, 0x7CC45C}));
    // The lowest ring is slightly below the ground, which hides the seam.
    s.b.Loft({RingOf(outline, 1, -0.1f), RingOf(outline, 0.66f, size.y * 0.65f), RingOf(outline, 0.25f, size.y)});
}

void Field(Site& s, Vec3 size) {
    const std::uint32_t crop = s.Pick({0xF2CF5B, 0x6DBB4A, 0xB596E0});
    s.Patch(0xC2996A, {0, 0}, {size.x, size.z});
    // A depth of 11 gives five ridges, the first at -4.4. With less than 2.2 only the soil is
    // drawn.
    const int rows = static_cast<int>(size.z / 2.2f);
    for (int row = 0; row < rows; ++row) {
        const float z = size.z * ((static_cast<float>(row) + 0.5f) / static_cast<float>(rows) - 0.5f);
        s.b.Paint(crop).GableRoof({0, 0, z}, {size.x - 1, 0.6f, 1.7f});
    }
}

void Pond(Site& s, Vec3 size) {
    const auto outline = Blob(s, size, 12);
    s.b.Paint(0xEFE3CB).GroundPolygon(outline, 0.03f);
    // Scales multiply, so the inner water ends at 0.87 * 0.6 = 0.52 of the outline. The factor for
    // y stays 1 to keep the layers at their own heights.
    s.b.Scale({0.87f, 1, 0.87f}).Paint(0x62CBEA).GroundPolygon(outline, 0.045f);
    s.b.Scale({0.6f, 1, 0.6f}).Paint(0x4DBBE4).GroundPolygon(outline, 0.06f);
}

void Island(Site& s, Vec3 size) {
    const auto outline = Blob(s, size, 11);
    // A Site's zero is at kerb height, so this is the sea's surface in local terms.
    const float sea = kSeaLevel - kKerbHeight;
    s.b.Push().Unlit().Scale({1.35f, 1, 1.35f}).Paint(0x74D6E6).GroundPolygon(outline, sea + 0.03f).Pop();
    s.b.Paint(0xF7E3AE).Loft({RingOf(outline, 1.08f, sea), RingOf(outline, 0.85f, -0.02f)});
    s.b.Scale({0.66f, 1, 0.66f}).Paint(0x93D468).GroundPolygon(outline, 0.01f);
}

}  // namespace torvane::props
