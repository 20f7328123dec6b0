/*
 * Builds the ship, its cargo and the quay's containers out of simple solids. Block is placed by
 * the middle of its base and Box by its own centre, so their heights are reckoned differently; a
 * paint holds until the next one. The meshes depend on each other's numbers: the cargo stands on
 * the hatches that BuildShip lays, and the box, doors and shade all take their size from
 * kQuayBoxSize.
 */
#include "map/harbour/harbour_models.h"

#include "platform/scene3d/mesh_builder.h"

namespace torvane {
namespace {

constexpr std::uint32_t kNavy = 0x24406E, kRed = 0xE2574C, kWhite = 0xF6F8FB, kGlass = 0x5FB6DD, kSteel = 0xD9DEE8;

// The hull's outline at one height: it flares towards the deck, and the bow overhangs.
MeshBuilder::Ring HullRing(float y, float halfBeam, float bow) {
    // Nine points run from the bow down one side, across the stern at x = 16 and back up the
    // other. Each ring keeps this count and order, so that Loft can join them point to point.
    return {{bow, y, 0},
            {bow + 3, y, halfBeam * 0.62f},
            {-9, y, halfBeam},
            {14, y, halfBeam},
            {16, y, halfBeam * 0.6f},
            {16, y, -halfBeam * 0.6f},
            {14, y, -halfBeam},
            {-9, y, -halfBeam},
            {bow + 3, y, -halfBeam * 0.62f}};
}

void AddBridge(MeshBuilder& b) {
    constexpr float kDeck = kShipDeckHeight;
    b.Paint(kWhite).Block({11.5f, kDeck, 0}, {5.5f, 4.4f, 6.2f}).Block({10.8f, kDeck + 4.4f, 0}, {4, 1.9f, 7.6f});
    // The glass is 0.1 larger than the wheelhouse in x and z, so it stands out by 0.05 all round
    // instead of flickering in the same plane.
    b.Paint(kGlass).Box({10.8f, kDeck + 5.5f, 0}, {4.1f, 0.8f, 7.7f});
    for (const float y : {1.4f, 3.1f}) {
        // These panes sit on the bridge's front face, at 11.5 - 5.5 / 2 = 8.75. The side ones
        // below run right through the block, 6.3 against its 6.2, and so show on both sides.
        for (const float z : {-2.0f, 0.0f, 2.0f}) b.Box({8.75f, kDeck + y, z}, {0.1f, 0.7f, 1});
        for (const float x : {10.0f, 11.5f, 13.0f}) b.Box({x, kDeck + y, 0}, {0.8f, 0.7f, 6.3f});
    }
    b.Paint(kWhite).Block({10.8f, kDeck + 6.3f, 0}, {4.5f, 0.25f, 8});
    b.Rod({10.2f, kDeck + 6.4f, 0}, {10.2f, kDeck + 8.8f, 0}, 0.12f).Box({10.2f, kDeck + 8, 0}, {0.25f, 0.2f, 2.2f});
    b.Paint(kRed).Cylinder({13.6f, kDeck + 4.4f, 0}, 0.95f, 3);
    // The cap starts where the funnel ends, at 4.4 + 3 = 7.4 above the deck.
    b.Paint(kNavy).Cylinder({13.6f, kDeck + 7.4f, 0}, 0.95f, 0.6f);
    b.Paint(0xFF8A3D).BevelledBox({11.5f, kDeck + 0.7f, 3.55f}, {3, 0.9f, 0.8f}, 0.25f);
}

}  // namespace

MeshRef BuildShip() {
    constexpr float kDeck = kShipDeckHeight;
    MeshBuilder b;
    // The foam is the waterline's outline, stretched to show around the hull. Pop must follow, or
    // the hull would be stretched too.
    b.Paint(Color::White().WithAlpha(0.45f)).Push().Scale({1.06f, 1, 1.2f});
    MeshBuilder::Outline foam;
    for (const Vec3 point : HullRing(0, 3.7f, -15.5f)) foam.emplace_back(point.x, point.z);
    b.GroundPolygon(foam, 0.08f).Pop();
    // Each band starts from the very ring that ends the one below, so the hull has no gaps. A
    // change to one must be made to both.
    b.Paint(kRed).Loft({HullRing(-0.2f, 3.5f, -15), HullRing(0.6f, 3.7f, -15.6f)});
    b.Paint(kNavy).Loft({HullRing(0.6f, 3.7f, -15.6f), HullRing(kDeck - 0.35f, 4, -16.8f)});
    b.Paint(kWhite).Loft({HullRing(kDeck - 0.35f, 4, -16.8f), HullRing(kDeck, 4.05f, -17)});
    // The planking is drawn in by 3% in length and 10% in width, which leaves the white rim
    // visible.
    b.Paint(0xD8B27E).Push().Scale({0.97f, 1, 0.9f});
    b.Loft({HullRing(kDeck, 4.05f, -16.8f), HullRing(kDeck + 0.04f, 4.05f, -16.8f)}).Pop();
    // The hatches are 6.2 apart and 0.3 high; BuildShipCargo repeats both numbers.
    for (const float x : {-7.4f, -1.2f, 5.0f}) b.Paint(0x4F9A8B).Block({x, kDeck, 0}, {5.6f, 0.3f, 5.4f});
    b.Paint(kWhite).Rod({-14.5f, kDeck, 0}, {-14.5f, kDeck + 4, 0}, 0.14f);
    b.Paint(0xFFC53D).Box({-13.8f, kDeck + 3.5f, 0}, {1.3f, 0.8f, 0.06f});
    AddBridge(b);
    return b.Build();
}

MeshRef BuildShipCargo() {
    constexpr std::uint32_t kPaints[] = {0x4CC35A, 0xFFB020, 0x4C8DF6, 0xEF7B5A, 0x32A8B9};
    MeshBuilder b;
    // Each run of three fills the columns from bow to stern. Box 7, for example, is in the middle
    // column at x = -1.2, and its base is at 0.3 + 2.2 = 2.5 above the deck, on top of box 1.
    for (int i = 0; i < 9; ++i) {
        // Six on the hatches and three on top of those.
        const Vec3 base{-7.4f + 6.2f * (i % 3), kShipDeckHeight + (i < 6 ? 0.3f : 2.5f), i / 3 == 1 ? 1.3f : -1.3f};
        const Color paint = Color::Hex(kPaints[i % std::size(kPaints)]);
        b.Paint(paint).Block(base, {5.5f, 2.2f, 2.3f}).Paint(paint.Darker(0.15f));
        // At 2.42 the ribs are deeper than the box's 2.3, so they stand out by 0.06 on either
        // side.
        for (int rib = -2; rib <= 2; ++rib) b.Block(base + Vec3(rib, 0.2f, 0), {0.3f, 1.8f, 2.42f});
    }
    return b.Build();
}

MeshRef BuildQuayBox(Color color) {
    constexpr float kWall = 0.1f;
    const Vec3 size = kQuayBoxSize, half = size / 2.0f;
    MeshBuilder b;
    b.ShadowRect({0.5f, 0.04f, 0}, {size.x + 0.6f, size.z}, 0.5f);
    b.Paint(0x9A7648).Block({0, 0, 0}, {size.x - 0.1f, 0.15f, size.z - 0.1f});
    b.Paint(color).Box({0, size.y - kWall / 2, 0}, {size.x, kWall, size.z});
    // Only the +x end gets a wall; the -x end stays open for the doors.
    b.Block({half.x - kWall / 2, 0, 0}, {kWall, size.y, size.z});
    for (const float side : {-1.0f, 1.0f}) {
        b.Paint(color).Block({0, 0, side * (half.z - kWall / 2)}, {size.x, size.y - kWall, kWall});
        b.Paint(color.Darker(0.16f));
        for (int rib = -4; rib <= 4; ++rib) b.Block({rib * 0.6f, 0.2f, side * half.z}, {0.22f, size.y - 0.4f, 0.12f});
        for (const float end : {-1.0f, 1.0f}) {
            b.Block({end * (half.x - 0.06f), 0, side * (half.z - 0.04f)}, {0.22f, size.y + 0.05f, 0.2f});
        }
    }
    b.Paint(color.Lighter(0.15f));
    for (int rib = -4; rib <= 4; ++rib) b.Block({rib * 0.6f, size.y, 0}, {0.22f, 0.04f, size.z - 0.4f});
    b.Paint(0xD9A35F).Block({-1.7f, 0.15f, -0.5f}, {1, 1, 1}).Block({-0.4f, 0.15f, 0}, {1.2f, 1.7f, 1.9f});
    b.Paint(0xFFC53D).Block({-2, 0.15f, 0.55f}, {0.7f, 0.6f, 0.8f});
    return b.Build();
}

// The leaf extends from z = 0 to one side, so a turn about the origin swings it on its edge. Each
// is 2.5 / 2 - 0.03 = 1.22 wide, which leaves a pair 0.06 of play.
MeshRef BuildQuayBoxDoor(Color color, float side) {
    const float width = kQuayBoxSize.z / 2 - 0.03f, height = kQuayBoxSize.y;
    MeshBuilder b;
    b.Paint(color.Darker(0.08f)).Box({0, height / 2, side * width / 2}, {0.08f, height - 0.12f, width});
    for (const float share : {0.35f, 0.78f}) {
        const float z = side * width * share;
        b.Paint(kSteel).Rod({-0.08f, 0.12f, z}, {-0.08f, height - 0.12f, z}, 0.035f);
        b.Paint(kNavy).Box({-0.1f, 1.1f, z}, {0.06f, 0.08f, 0.3f});
    }
    return b.Build();
}

MeshRef BuildQuayBoxShade() {
    const Vec3 size = kQuayBoxSize;
    // It stands 0.15 inside the open end, at x = -2.85. Unlit, it stays equally dark whatever the
    // scene's light.
    return MeshBuilder()
        .Paint(0x141A2B)
        .Unlit()
        .Block({0.15f - size.x / 2, 0.1f, 0}, {0.05f, size.y - 0.2f, size.z - 0.2f})
        .Build();
}

}  // namespace torvane
