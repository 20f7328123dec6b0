/*
 * Builds the garage around the turntable as one mesh, plus a sign that hangs as a node of its own.
 * BuildGarageRoom passes a single MeshBuilder through the helpers, which add their geometry to it
 * until Build is called near the end. Floor and ceiling are placed in room coordinates. The wall
 * and what stands against it are modelled facing +z, and the transform pushed around them carries
 * them to the back or to a side. The side at kFront, where the camera starts, gets no wall.
 */
#include "platform/scene3d/mesh_node.h"
#include "ui/car_view/settings/props.h"
#include "ui/car_view/settings/settings.h"

namespace torvane {
namespace {

using namespace props;

// The room is 15 wide and 15 deep, so its middle is at z = -2, while the turntable stays at the
// origin.
constexpr float kHalfWidth = 7.5f;
constexpr float kBack = 5.5f;
constexpr float kFront = -9.5f;
constexpr float kHeight = 5.4f;

void AddFloor(MeshBuilder& b) {
    constexpr int kTiles = 12;
    // A tile is 15 / 12 = 1.25 wide, and the rows use the same size. Twelve rows from kBack end at
    // 5.5 - 15 = -9.5, which is kFront only because the room is as deep as it is wide.
    constexpr float kTile = 2 * kHalfWidth / kTiles;
    for (int row = 0; row < kTiles; ++row) {
        for (int column = 0; column < kTiles; ++column) {
            b.Paint((row + column) % 2 == 0 ? 0x8E9AB3 : 0x9FAAC0);
            b.Ground({-kHalfWidth + (column + 0.5f) * kTile, 0, kBack - (row + 0.5f) * kTile}, Vec2(kTile));
        }
    }
    AddRing(b, 0.01f, 3.75f, 3.87f, Color::Hex(kGold), Color::Hex(kGold));
    AddStage(b, 3.1f, kInk, kTeal, 0xD5DEEC);
}

void AddCeiling(MeshBuilder& b) {
    b.Unlit().Paint(0xE9E2D6).Box({0, kHeight + 0.1f, (kBack + kFront) / 2}, {2 * kHalfWidth, 0.2f, kBack - kFront});
    b.Unlit(false);
    for (float z : {-4.0f, 0.0f, 3.6f}) {
        b.Paint(kTeal).Box({0, kHeight - 0.18f, z}, {2 * kHalfWidth, 0.36f, 0.25f});
        for (float x : {-3.6f, 3.6f}) {
            b.Paint(kInk).Rod({x, kHeight, z}, {x, 4.4f, z}, 0.02f, 4);
            b.Paint(kOrange).Lathe({x, 4.1f, z}, {{0.45f, 0}, {0.3f, 0.22f}, {0.08f, 0.34f}});
            b.Unlit().Paint(kLamplight).Sphere({x, 4.1f, z}, 0.16f).Unlit(false);
        }
    }
}

// Everything from here on is built against a wall along x at z = 0 that faces +z.
void AddWall(MeshBuilder& b, float width) {
    const float half = width / 2;
    b.GradientQuad({-half, 1.5f, 0}, {half, 1.5f, 0}, {half, kHeight, 0}, {-half, kHeight, 0}, Color::Hex(0xFFFBF0),
                   Color::Hex(0xF2E2C8));
    b.Paint(kTeal).Panel({0, 0.75f, 0}, {width, 1.5f});
    b.Paint(kGold).Block({0, 1.5f, 0}, {width, 0.12f, 0.06f}).Paint(kInk).Block(Vec3(0), {width, 0.16f, 0.1f});
    // A dark strip on the floor fades out 1.5 from the wall. Its corners start at +x, the order
    // that AddRing also uses for a surface facing up.
    b.GradientQuad({half, 0.02f, 0}, {-half, 0.02f, 0}, {-half, 0.02f, 1.5f}, {half, 0.02f, 1.5f},
                   Color::Hex(kInk, 0.3f), Color::Hex(kInk, 0));
}

void AddWindow(MeshBuilder& b, float x) {
    b.Push().Translate({x, 3.75f, 0}).Paint(0xFFFFFF).Box(Vec3(0), {2.5f, 1.2f, 0.1f});
    b.Unlit();
    // Panes are 0.74 wide and start 0.8 apart, which leaves bars of 0.06 between them. They lie
    // 0.01 before the frame's face at z = 0.05, or the frame would hide them.
    for (float pane : {-1.17f, -0.37f, 0.43f}) {
        b.GradientQuad({pane, -0.52f, 0.06f}, {pane + 0.74f, -0.52f, 0.06f}, {pane + 0.74f, 0.52f, 0.06f},
                       {pane, 0.52f, 0.06f}, Color::Hex(0xDDF3FC), Color::Hex(0x86CDF0));
    }
    b.Pop();
}

void AddRollerDoor(MeshBuilder& b) {
    b.Paint(kInk).Block(Vec3(0), {4.7f, 3.2f, 0.16f}).Paint(kSlate).Box({0, 3.2f, 0.15f}, {4.9f, 0.3f, 0.4f});
    for (int slat = 0; slat < 8; ++slat) {
        b.Paint(slat % 2 == 0 ? 0xE4EAF4 : 0xD3DBE9)
            .BevelledBox({0, 0.2f + slat * 0.38f, 0.1f}, {4.3f, 0.38f, 0.1f}, 0.03f);
    }
    b.Mirrored([&] {
        for (int band = 0; band < 5; ++band) {
            b.Paint(band % 2 == 0 ? kGold : kInk).Cylinder({2.6f, band * 0.2f, 0.5f}, 0.1f, 0.2f, 8);
        }
    });
}

void AddWorkbench(MeshBuilder& b, float x) {
    b.Push().Translate({x, 0, 0}).ShadowRect({0, 0.025f, 0.45f}, {2.6f, 0.8f}, 0.25f, 0.2f);
    b.Paint(kWood).Box({0, 1, 0.45f}, {2.7f, 0.1f, 0.9f}).Paint(kInk).Block({-1.2f, 0, 0.45f}, {0.1f, 0.95f, 0.7f});
    b.Paint(kRed).Block({0.7f, 0, 0.42f}, {1.2f, 0.95f, 0.76f});
    for (float y : {0.2f, 0.48f, 0.76f}) b.Paint(kPaper).Box({0.7f, y, 0.82f}, {0.8f, 0.05f, 0.04f});
    b.Paint(kGold).BevelledBox({-0.7f, 1.19f, 0.5f}, {0.65f, 0.28f, 0.3f}, 0.04f);
    b.Paint(kInk).Box({-0.7f, 1.36f, 0.5f}, {0.3f, 0.05f, 0.05f});

    b.Paint(0xE0B47E).Box({0, 2.3f, 0}, {2.5f, 1.1f, 0.08f});
    // The heads line up at y = 2.65, so each handle's middle lies half its length lower. The
    // longest is 0.72 and ends at 1.93, still above the board's lower edge at 1.75.
    for (int spanner = 0; spanner < 5; ++spanner) {
        const float length = 0.4f + spanner * 0.08f;
        const Vec3 head(-1.02f + spanner * 0.24f, 2.65f, 0.06f);
        b.Paint(kSlate)
            .Box(head - kUp * (length / 2), {0.05f, length, 0.03f})
            .Rod(head, head + Vec3(0, 0, 0.03f), 0.08f);
    }
    b.Paint(kRed)
        .Box({0.35f, 2.28f, 0.06f}, {0.07f, 0.7f, 0.04f})
        .Paint(kInk)
        .Box({0.35f, 2.64f, 0.07f}, {0.3f, 0.13f, 0.08f});
    for (float tool : {0.75f, 0.98f}) {
        b.Paint(kTeal).Box({tool, 2.56f, 0.06f}, {0.08f, 0.28f, 0.05f});
        b.Paint(kSlate).Box({tool, 2.25f, 0.06f}, {0.03f, 0.36f, 0.03f});
    }
    b.Pop();
}

void AddPaintShelves(MeshBuilder& b, float x) {
    b.Push().Translate({x, 0, 0.35f}).ShadowRect({0, 0.025f, 0}, {2.3f, 0.6f}, 0.25f, 0.2f);
    b.Paint(kInk).Mirrored([&] {
        b.Block({1.15f, 0, 0.25f}, {0.07f, 2.7f, 0.07f}).Block({1.15f, 0, -0.25f}, {0.07f, 2.7f, 0.07f});
    });
    for (int shelf = 0; shelf < 4; ++shelf) {
        const float y = 0.25f + shelf * 0.68f;
        b.Paint(kOrange).Box({0, y - 0.035f, 0}, {2.36f, 0.07f, 0.6f});
        for (int tin = 0; tin < 5; ++tin) {
            // Leaves gaps in the rows: tin 3 on shelf 0, tin 1 on shelf 1 (1 + 2) and tin 4 on
            // shelf 3 (4 + 6 = 10). Shelf 2 stays full.
            if ((tin + shelf * 2) % 7 == 3) continue;
            const Vec3 base(-0.86f + tin * 0.43f, y, 0.05f);
            b.Paint(0xD9DFEA).Cylinder(base, 0.15f, 0.38f, 8);
            b.Paint(kFestive[(tin + shelf * 2) % kFestive.size()]).Cylinder(base + kUp * 0.05f, 0.16f, 0.26f, 8);
        }
    }
    b.Pop();
}

void AddTyreStack(MeshBuilder& b, Vec3 base, int tyres) {
    b.ShadowBlob(base + kUp * 0.025f, {0.7f, 0.7f}).Paint(0x2C3448);
    for (int tyre = 0; tyre < tyres; ++tyre) {
        // The profile is 0.27 high, the same as the step, so tyres touch; five reach 1.35.
        b.Lathe(base + Vec3(tyre % 2 * 0.04f, tyre * 0.27f, 0),
                {{0.35f, 0}, {0.43f, 0.06f}, {0.43f, 0.21f}, {0.35f, 0.27f}, {0.23f, 0.27f}, {0.2f, 0.1f}}, 12);
    }
}

void AddDrum(MeshBuilder& b, Vec3 base, std::uint32_t color) {
    b.ShadowBlob(base + kUp * 0.025f, {0.6f, 0.6f}).Paint(color).Cylinder(base, 0.36f, 1.05f, 12);
    b.Paint(kPaper)
        .Cylinder(base + kUp * 0.38f, 0.37f, 0.28f, 12)
        .Paint(kInk)
        .Cylinder(base + kUp * 1.02f, 0.38f, 0.05f, 12);
}

void AddLockers(MeshBuilder& b, float x) {
    for (int locker = 0; locker < 4; ++locker) {
        // Centres the row of four on x: around 2.4 they stand at 1.47, 2.09, 2.71 and 3.33, with
        // 0.02 between them.
        const float center = x + (locker - 1.5f) * 0.62f;
        b.Paint(locker % 2 == 0 ? kGold : kOrange).Block({center, 0, 0.28f}, {0.6f, 2.2f, 0.55f}).Paint(kInk);
        for (float y : {1.75f, 1.85f, 1.95f}) b.Panel({center, y, 0.565f}, {0.36f, 0.035f});
        b.Panel({center + 0.19f, 1.1f, 0.565f}, {0.04f, 0.2f});
    }
}

}  // namespace

void BuildGarageRoom(Node3D& root) {
    MeshBuilder b;
    AddFloor(b);
    AddCeiling(b);

    // Half a turn makes the wall face into the room, and also reverses x: the workbench at -4.5
    // ends up at +4.5 in the room.
    b.Push().Translate({0, 0, kBack}).RotateY(180);
    AddWall(b, 2 * kHalfWidth);
    AddRollerDoor(b);
    AddWorkbench(b, -4.5f);
    AddPaintShelves(b, 4.4f);
    AddWindow(b, -4.5f);
    AddWindow(b, 4.4f);
    AddTyreStack(b, {6.4f, 0, 0.8f}, 5);
    AddTyreStack(b, {5.7f, 0, 1.8f}, 2);
    AddDrum(b, {-6.6f, 0, 0.7f}, kRed);
    AddDrum(b, {-6.1f, 0, 1.7f}, kGold);
    b.Paint(0xFFFFFF).BevelledBox({0, 4.05f, 0}, {4.2f, 1.05f, 0.2f}, 0.06f).Pop();

    for (float side : {-1.0f, 1.0f}) {
        // A quarter turn faces each side wall inwards, but would leave local x running towards +z
        // on one and -z on the other. Scaling x by side evens that out, so a given x has the same
        // depth on both walls: the window at 4.6 lies at z = 2.6.
        b.Push().Translate({side * kHalfWidth, 0, (kBack + kFront) / 2}).RotateY(-side * 90).Scale({side, 1, 1});
        AddWall(b, kBack - kFront);
        for (float x : {-3.0f, 1.0f, 4.6f}) AddWindow(b, x);
        side > 0 ? AddLockers(b, 2.4f) : AddPaintShelves(b, 2.4f);
        AddPottedPlant(b, {0.2f, 0, 0.7f}, 1.1f);
        b.Pop();
    }

    root.Add<MeshNode>(b.Build());
    // The board behind the sign stands 0.1 out from the wall, so 0.12 keeps the drawing 0.02 in
    // front of it.
    AddSign(root, "brand/wordmark", {0, 4.05f, kBack - 0.12f}, {3.75f, 0.75f}, 180);
}

}  // namespace torvane
