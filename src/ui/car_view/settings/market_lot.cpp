/*
 * Builds an outdoor car lot around the origin and tells callers where the neighbouring cars are
 * parked in it. The ground and the distant trees and towers become one mesh each, and each of the
 * four sides becomes a node with its boundary and office. A side is modelled along x facing +z,
 * then placed and turned by its node. The painted bay lines and MarketBayPosition share kBayWidth
 * and kRowDistance, which keeps the cars between the lines.
 */
#include "platform/scene3d/mesh_node.h"
#include "ui/car_view/settings/props.h"
#include "ui/car_view/settings/settings.h"

namespace torvane {
namespace {

using namespace props;

// The two rows of bays lie outside the circle on which the camera travels, so that no car blocks its view.
constexpr float kRowDistance = 11.5f;
constexpr float kBayWidth = 3.6f;
constexpr float kHalfLot = 16;

void AddGround(MeshBuilder& b) {
    // Grass lies at -0.04, the lot at 0 and the markings at 0.01, because surfaces at one height
    // would flicker through each other.
    b.Paint(0x9BD66F).Ground({0, -0.04f, 0}, Vec2(300)).Paint(0x6B758C).Ground(Vec3(0), Vec2(2 * kHalfLot));
    AddRing(b, 0.01f, 0, 3.3f, Color::Hex(0xA9B3C7), Color::Hex(0x8792A9));
    AddRing(b, 0.01f, 3.3f, 3.45f, Color::Hex(kPaper), Color::Hex(kPaper));
    b.Paint(kGold);
    for (int dash = 0; dash < 24; ++dash)
        b.Push().RotateY(dash * 15.0f).Ground({0, 0.01f, 3.85f}, {0.55f, 0.12f}).Pop();
    b.Paint(kPaper);
    for (float row : {-kRowDistance, kRowDistance}) {
        // Seven lines bound six bays in a row. They fall on whole multiples of kBayWidth, so the
        // middle of a bay is at a half, such as 0.5 * 3.6 = 1.8.
        for (int line = -3; line <= 3; ++line) b.Ground({line * kBayWidth, 0.01f, row}, {0.14f, 5.6f});
    }
}

void AddTree(MeshBuilder& b, Vec3 base, float size, bool conifer) {
    b.Push().Translate(base).Scale(size).Paint(0x8A5A3B).Cylinder(Vec3(0), 0.18f, 1.4f, 5);
    if (conifer) {
        b.Paint(0x2F9E55).Cone({0, 0.9f, 0}, 1.3f, 2.2f, 7).Paint(kLeaf).Cone({0, 2.1f, 0}, 0.95f, 1.9f, 7);
    } else {
        b.Paint(kLeaf).Sphere({0, 2.3f, 0}, 1.25f, 7, 4).Paint(0x68C96B).Sphere({0.6f, 2.9f, -0.3f}, 0.8f, 6, 4);
    }
    b.Pop();
}

void AddBalloons(MeshBuilder& b, Vec3 base) {
    b.Paint(kInk).Cylinder(base, 0.16f, 0.14f, 6);
    for (int i = 0; i < 3; ++i) {
        const Vec3 center = base + Polar(i * 120.0f, 0.28f, 2.2f + i * 0.24f);
        b.Paint(kPaper).Rod(base, center, 0.01f, 3).Paint(kFestive[i]).Sphere(center, 0.28f);
    }
}

// One side of the lot, along x at z = 0, seen from +z.
void AddBoundary(MeshBuilder& b) {
    b.Paint(0xDDE3EE).Block({0, -0.04f, -0.6f}, {2 * kHalfLot + 2.4f, 0.18f, 1.2f});
    b.Paint(0x58BE62).BevelledBox({0, 0.45f, -1.7f}, {2 * kHalfLot + 4, 1, 0.9f}, 0.2f);
    for (int post = 0; post < 4; ++post) {
        // Posts stand at -16, -8, 0 and 8. The last bunting ends at 16 without a post of its own,
        // close to where the next side's first post stands.
        const Vec3 base(-kHalfLot + post * 8.0f, 0, -0.4f);
        b.Paint(kPaper).Cylinder(base, 0.08f, 4.1f, 6).Paint(kGold).Sphere(base + kUp * 4.2f, 0.17f, 6, 4);
        AddBunting(b, base + kUp * 4.0f, base + Vec3(8, 4, 0), 16);
    }
    AddBalloons(b, {-12.4f, 0, 3});
    AddBalloons(b, {12.4f, 0, 3});
}

// A sales building whose front is at z = 0.
void AddOffice(MeshBuilder& b, float width, std::uint32_t color) {
    b.Paint(0xFFF8EA).Block({0, 0, -3}, {width, 3.6f, 6}).Paint(color).Box({0, 4.1f, -3}, {width + 0.5f, 1.1f, 6.5f});
    // Dividing by 2.2 but spacing by 2.1 keeps the row within the front: a width of 12 gives five
    // windows, centred from -4.2 to 4.2, whose outer edges are at 5.12 of 6.
    const int windows = static_cast<int>(width / 2.2f);
    for (int window = 0; window < windows; ++window) {
        const float x = (window - (windows - 1) / 2.0f) * 2.1f;
        b.GradientQuad({x - 0.92f, 0.5f, 0.02f}, {x + 0.92f, 0.5f, 0.02f}, {x + 0.92f, 2.9f, 0.02f},
                       {x - 0.92f, 2.9f, 0.02f}, Color::Hex(0x4F86B8), Color::Hex(0xA5DCF5));
    }
    const int stripes = static_cast<int>(width / 0.7f);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float x = (stripe - stripes / 2.0f) * 0.7f;
        b.Paint(stripe % 2 == 0 ? color : kPaper)
            .ExtrudeProfile({{0, 3.4f}, {1.2f, 2.85f}, {1.2f, 2.6f}, {0, 2.9f}}, x, x + 0.7f);
    }
}

void AddDistance(MeshBuilder& b) {
    for (int tree = 0; tree < 44; ++tree) {
        // Trees line the square lot, and leave gaps for the buildings in the middle of each side.
        const float yaw = tree * 360.0f / 44;
        const int alongSide = tree % 11;
        // Tree 0 of each eleven stands at the middle of a side, so 0, 1 and 10 are the ones set
        // back to 32, beyond the offices, whose backs are at 16 + 3.6 + 6 = 25.6.
        const float radius = alongSide < 2 || alongSide > 9 ? 32 : 25.5f + tree % 3 * 1.8f;
        AddTree(b, Polar(yaw, radius), 1 + tree % 4 * 0.14f, tree % 3 == 0);
    }
    constexpr std::array<std::uint32_t, 4> kTowers{0x9DBFE8, 0xF2B5A0, 0xF3DDA4, 0xA9D8DC};
    for (int tower = 0; tower < 26; ++tower) {
        // Evaluates as (tower * 5) % 3, so the floors go 2, 4, 3 and repeat. The window loop
        // starts at 1, which leaves the ground floor blank.
        const int floors = 2 + tower * 5 % 3;
        b.Push().RotateY(tower * 360.0f / 26).Translate({0, 0, -66 - tower % 3 * 5.0f});
        b.Paint(kTowers[tower % kTowers.size()]).Block(Vec3(0), {8, floors * 2.1f + 1, 8}).Paint(kPaper);
        for (int floor = 1; floor < floors; ++floor) {
            for (float x : {-2.4f, 0.0f, 2.4f}) b.Panel({x, 1.6f + floor * 2.1f, 4.05f}, {1.3f, 1.1f});
        }
        b.Pop();
    }
}

}  // namespace

Vec3 MarketBayPosition(int bay) {
    constexpr std::array<Vec2, kMarketBays> kBays{
        {{1.5f, 1}, {-1.5f, 1}, {0.5f, -1}, {-1.5f, -1}, {0.5f, 1}, {1.5f, -1}}};
    // Bay 0 is at x = 1.5 * 3.6 = 5.4, z = 11.5. An index outside 0 to 5, negative ones included,
    // makes at() throw std::out_of_range.
    return {kBays.at(bay).x * kBayWidth, 0, kBays.at(bay).y * kRowDistance};
}

float MarketBayYaw(int bay) {
    // z is either 11.5 or -11.5, so the sign tells the rows apart and turns them to face opposite
    // ways.
    return MarketBayPosition(bay).z > 0 ? 180 : 0;
}

void BuildMarketLot(Node3D& root) {
    MeshBuilder b;
    AddGround(b);
    root.Add<MeshNode>(b.Build());
    AddDistance(b);
    root.Add<MeshNode>(b.Build());

    constexpr std::array kOffices{kOrange, kRed, kTeal, kGold};
    for (int side = 0; side < 4; ++side) {
        AddBoundary(b);
        // Sets the office back behind the boundary. There is no Push or Pop, so the next side
        // relies on Build to leave the builder empty and its transform reset.
        b.Translate({0, 0, -3.6f});
        AddOffice(b, side % 2 == 0 ? 12 : 7, kOffices.at(side));
        const float yaw = 180 + side * 90.0f;
        // The negative radius puts a side opposite to the way it faces, so it looks at the middle:
        // side 0 has yaw 180 and stands at z = +16.
        root.Add<MeshNode>(b.Build(), Polar(yaw, -kHalfLot), Vec3(0, yaw, 0));
    }
}

}  // namespace torvane
