/*
 * Models the small things of streets, sports ground, harbour and sea from a few primitives, each
 * in the local space of the Site it is given. Variety is drawn from the site, except for the paint
 * of parked cars, so the order of the draws is part of each look. Paint and transforms persist on
 * the builder from one call to the next, which is why models set them just before the parts that
 * need them. Where a model declares a mass, the site adds its shadow and, if it is tall enough, a
 * camera obstacle.
 */
#include "map/scenery/props.h"
#include "map/scenery/random_car_color.h"

namespace torvane::props {
namespace {

constexpr std::uint32_t kIron = 0x46526E;
constexpr std::uint32_t kTimber = 0xC8935F;

std::uint32_t BrightColour(Site& s) {
    return s.Pick({0xEF5350, 0x32A8B9, 0xFFC53D, 0xFF8A3D, 0x4C7FE8, 0x3DB54A, 0xB45CF0});
}

}  // namespace

void Pitch(Site& s, Vec3 size) {
    s.Patch(0xFFFFFF, {0, 0}, {size.x + 0.6f, size.z + 0.6f});
    for (int stripe = 0; stripe < 8; ++stripe) {
        // The centres run from -3.5 to 3.5 eighths of the length: a pitch of 16 m has stripes of 2
        // m centred from -7 to 7.
        const float x = size.x * (static_cast<float>(stripe) - 3.5f) / 8;
        s.Patch(stripe % 2 ? 0x5DBB52 : 0x6CC75C, {x, 0}, {size.x / 8, size.z}, 2);
    }
    // The discs take the heights of layers 3 and 4, between the stripes on layer 2 and the halfway
    // line on layer 5, so no two lie in one plane.
    s.b.Paint(0xFFFFFF).Disc({0, 0.045f, 0}, 2.6f, 12).Paint(0x64C157).Disc({0, 0.06f, 0}, 2.3f, 12);
    s.Patch(0xFFFFFF, {0, 0}, {0.3f, size.z}, 5);
    s.b.Mirrored([&] {
        // Still in the white that the last Patch painted.
        s.b.Block({size.x / 2, 1.8f, 0}, {0.25f, 0.25f, 4.6f});
        for (const float z : {-2.2f, 2.2f}) s.b.Block({size.x / 2, 0, z}, {0.25f, 1.8f, 0.25f});
    });
}

void Fountain(Site& s, Vec3 at) {
    // The water lies 2 cm above the top of the basin so as not to share its plane.
    s.b.Paint(0xF3F6FB).Cylinder(at, 2.7f, 0.6f, 12).Paint(0x5CCBEE).Disc(at + Vec3(0, 0.62f, 0), 2.25f, 12);
    s.b.Paint(0xF3F6FB).Lathe(at, {{0.35f, 0.6f}, {0.3f, 1.4f}, {1.15f, 1.8f}, {0, 1.8f}}, 8);
    s.b.Paint(0xBDF0FF).Lathe(at, {{0.95f, 1.8f}, {0.2f, 2.1f}, {0.4f, 3}, {0, 3.3f}}, 6);
}

void Bench(Site& s) {
    s.b.Paint(kTimber).Block({0, 0, 0}, {2, 0.5f, 0.7f}).Block({0, 0.5f, -0.3f}, {2, 0.55f, 0.15f});
}

void Parasol(Site& s, Vec3 at) {
    const std::uint32_t colour = BrightColour(s);
    s.b.Push().Translate(at).Paint(0xFFFFFF).Cone({0, 0, 0}, 0.12f, 2.4f, 3);
    s.b.Paint(colour).Ground({-0.9f, 0.04f, 1}, {1, 2});
    for (int gore = 0; gore < 8; ++gore) {
        // The turns add up to a full circle over the eight gores, and each triangle spans about 45
        // degrees, so their edges meet.
        s.b.RotateY(45).Paint(gore % 2 ? 0xFFFFFF : colour).Triangle({0, 2.6f, 0}, {-0.62f, 2, 1.5f}, {0.62f, 2, 1.5f});
    }
    s.b.Pop();
    // After the Pop and with `at` passed on, since a mass is placed by the site alone. At 2.6 m it
    // casts a shadow but is too low to become an obstacle.
    s.RoundMass(at, 1.1f, 2.6f);
}

void Person(Site& s, Vec3 at) {
    // A quarter turn is range enough for the body, whose four sides look the same again after 90
    // degrees.
    s.b.Push().Translate(at).RotateY(s.Vary(0, 90)).Paint(kIron).Lathe({0, 0, 0}, {{0.22f, 0}, {0.32f, 0.8f}}, 4);
    s.b.Paint(BrightColour(s)).Lathe({0, 0.8f, 0}, {{0.36f, 0}, {0.42f, 0.6f}, {0, 0.8f}}, 4);
    s.b.Paint(s.Pick({0xFFD2AE, 0xD9A078, 0x9C6B4A})).Lathe({0, 1.5f, 0}, {{0.15f, 0}, {0.3f, 0.3f}}, 5);
    s.b.Paint(s.Pick({0x4A3328, 0xE0B040, 0x2A2A38})).Cone({0, 1.8f, 0}, 0.32f, 0.25f, 5).Pop();
}

void Lamp(Site& s) {
    // The arm reaches out along +z, so whoever places a lamp turns +z towards the road. There is
    // no mass here, since AddTallProp runs this twice and tall props are faded instead of avoided.
    s.b.Paint(kIron).Lathe({0, 0, 0}, {{0.15f, 0}, {0.09f, 4.2f}}, 4).Block({0, 4.1f, 0.5f}, {0.16f, 0.14f, 1.2f});
    s.b.Paint(0xFFF4C2).Block({0, 3.95f, 1.2f}, {0.45f, 0.3f, 0.75f});
}

void Flag(Site& s, Vec3 at, std::uint32_t colour) {
    const Vec3 top = at + Vec3(0, 5.4f, 0), foot = at + Vec3(0, 3.9f, 0), tip = at + Vec3(1.5f, 4.6f, 1.5f);
    s.b.Paint(0xFFFFFF).Lathe(at, {{0.13f, 0}, {0.09f, 5.6f}}, 4);
    // The same triangle in both windings, so that the cloth can be seen from either side.
    s.b.Paint(colour).Triangle(foot, tip, top).Triangle(top, tip, foot);
}

// Far fewer triangles than a real model, since the town parks dozens of them.
void ParkedCar(Site& s, Vec3 at, float turn) {
    // Lofted rings are joined point by point, so each must list its corners in the same order.
    const auto ring = [](float halfWidth, float y, float back, float front) {
        return MeshBuilder::Ring{
            {-halfWidth, y, back}, {halfWidth, y, back}, {halfWidth, y, front}, {-halfWidth, y, front}};
    };
    // Four in ten get the long tail and with it the higher roof.
    const float tail = s.Chance(0.4f) ? -2.1f : -1.5f, roof = tail < -2 ? 1.85f : 1.65f;
    // Not drawn from the site: the shape at a place stays the same while the paint changes, and
    // the site's later draws are unaffected.
    const std::uint32_t paint = RandomCarColor();
    // A shadow that turns with the car takes the place of a mass, so parked cars never become
    // obstacles.
    s.b.Push().Translate(at).RotateY(turn).ShadowRect({0.15f, 0.09f, 0}, {2, 4.3f}, 0.5f, 0.3f);
    s.b.Paint(paint).Loft(
        {ring(1, 0.3f, -2.25f, 2.25f), ring(1.02f, 0.85f, -2.3f, 2.3f), ring(0.92f, 1.08f, -2.2f, 1.9f)});
    s.b.Paint(0x2F4468).Loft({ring(0.9f, 1.08f, tail, 1.1f), ring(0.74f, roof, tail + 0.45f, 0.4f)}, false);
    // Overlaps the top of the cabin by 5 cm at each end: with a tail of -1.5 that top runs from
    // -1.05 to 0.4, and this from -1.1 to 0.45.
    s.b.Paint(paint).Block({0, roof - 0.03f, (tail + 0.85f) / 2}, {1.54f, 0.1f, 0.05f - tail});
    s.b.Mirrored([&] {
        s.b.Paint(0xFFF4C2).Panel({0.65f, 0.7f, 2.32f}, {0.5f, 0.24f});
        // The half turn puts the rear lights at z = -2.32. The RotateZ after the Pop holds for the
        // wheels below: their disc at (-0.44, 1.04) lands at x = 1.04, y = 0.44, facing outwards.
        s.b.Push().RotateY(180).Paint(0xD93434).Panel({0.65f, 0.7f, 2.32f}, {0.5f, 0.22f}).Pop().RotateZ(-90);
        for (const float z : {-1.4f, 1.4f}) {
            s.b.Paint(0x252B3B).Disc({-0.44f, 1.04f, z}, 0.46f, 8).Paint(0xD5DBE6).Disc({-0.44f, 1.06f, z}, 0.24f, 5);
        }
    });
    s.b.Pop();
}

void Containers(Site& s) {
    constexpr Vec3 kSize{6, 2.4f, 2.5f};
    const int height = s.Chance(0.5f) ? 2 : 1;
    // Two levels reach 4.96 m with the kerb and count as an obstacle; one reaches 2.56 m and only
    // casts a shadow.
    s.Mass({0, 0, 0}, {kSize.x, kSize.y * static_cast<float>(height), kSize.z});
    for (int level = 0; level < height; ++level) {
        // Duller than the boxes that can be bid for.
        const Vec3 base{s.Vary(-0.3f, 0.3f), kSize.y * static_cast<float>(level), 0};
        s.b.Paint(s.Pick({0xC96A55, 0x5F86B8, 0x5BA39A, 0xD9DEE8, 0xD6A24E})).Block(base, kSize);
        s.b.Paint(Color::Hex(0x1F2A44, 0.18f));
        for (int rib = -3; rib <= 3; ++rib) {
            // Seven see-through strips, 3 cm in front of the +z side; the other sides have none.
            s.b.Panel(base + Vec3(static_cast<float>(rib) * 0.8f, 1.2f, 1.28f), {0.28f, 2});
        }
    }
}

void Crane(Site& s) {
    const std::uint32_t steel = s.Pick({0xFFB62E, 0xEF5F4F});
    s.b.Mirrored([&] {
        for (const float z : {-2.2f, 2.2f}) {
            s.b.Paint(steel).Rod({2.4f, 0.5f, z}, {1.3f, 8, z * 0.55f}, 0.32f, 4);
            s.b.Paint(kIron).Block({2.4f, 0, z}, {1.6f, 0.7f, 0.9f});
        }
        s.b.Paint(steel).Rod({2.3f, 1, -2.1f}, {1.7f, 5.2f, 1.6f}, 0.16f, 4);
        // Mirrored, the two rods meet at (0, 14, -0.5), the point from which the stays to the jib
        // are hung.
        s.b.Rod({1, 8.6f, 0}, {0, 14, -0.5f}, 0.22f, 4);
    });
    s.b.Paint(steel).Block({0, 7.8f, 0}, {3.4f, 0.8f, 3.4f}).Block({0, 10, 4}, {1, 0.8f, 17});
    s.b.Paint(0xFFFFFF).Block({0, 8.6f, 0.3f}, {2.8f, 1.9f, 3}).Paint(kIron).Block({0, 9.2f, -3.9f}, {2, 2, 1.8f});
    // EachWall uses only the width and depth of the size, so its height can be 0.
    s.EachWall({0, 8.6f, 0.3f}, {2.8f, 0, 3}, [&](int, float) { s.Glass({0, 1, 0}, {2.1f, 0.9f}); });
    s.b.Paint(kIron).Rod({0, 14, -0.5f}, {0, 10.8f, 11}, 0.08f, 3).Rod({0, 14, -0.5f}, {0, 11, -4}, 0.08f, 3);
    s.b.Rod({0, 10, 10.5f}, {0, 8.2f, 10.5f}, 0.08f, 3).Paint(0xFFFFFF).Block({0, 7.6f, 10.5f}, {0.7f, 0.7f, 0.7f});
    // Covers the tower alone; the jib, which reaches out to z = 12.5, adds neither shadow nor
    // obstacle.
    s.RoundMass({0, 0, 0}, 2.4f, 11);
}

void Pier(Site& s, Vec3 size) {
    // One plank of 1 m for each 1.2 m, so the darker deck shows in the gaps. Anything shorter than
    // 1.2 m gets no planks, and the loop then never divides by zero.
    const int planks = static_cast<int>(size.z / 1.2f);
    s.b.Paint(0xA8764A).Block({0, -0.2f, 0}, {size.x, 0.4f, size.z});
    for (int i = 0; i < planks; ++i) {
        const float z = size.z * ((static_cast<float>(i) + 0.5f) / static_cast<float>(planks) - 0.5f);
        s.b.Paint(0xDDAE78).Ground({0, 0.22f, z}, {size.x, 1});
        // The posts go down to -1.24 m in world space, a little below the sea's surface.
        if (i % 3 == 0) s.b.Mirrored([&] { s.b.Paint(0x8A5F3C).Block({size.x / 2, -1.4f, z}, {0.4f, 2.3f, 0.4f}); });
    }
}

void Boat(Site& s) {
    // Every ring is the same outline scaled, so the points of lofted rings correspond.
    const auto deck = [](float scale, float y) {
        MeshBuilder::Ring ring{{-1, 0, -2.6f}, {1, 0, -2.6f}, {1.25f, 0, 0.6f}, {0, 0, 3.4f}, {-1.25f, 0, 0.6f}};
        for (Vec3& point : ring) point = point * scale + Vec3(0, y, 0);
        return ring;
    };
    const std::uint32_t colour = BrightColour(s);
    // Local 0 is the kerb, so this brings the boat down to the sea. It needs no Push, as the
    // site's own Pop undoes it.
    s.b.Translate({0, kSeaLevel - kKerbHeight, 0}).RotateY(s.Vary(-15, 15));
    s.b.Paint(Color::Hex(0xFFFFFF, 0.35f)).Polygon([&] {
        auto wash = deck(1.2f, 0.12f);
        // The outline faces down as listed; reversed, it faces up.
        return MeshBuilder::Ring(wash.rbegin(), wash.rend());
    }());
    s.b.Paint(colour).Loft({deck(0.8f, 0), deck(0.97f, 0.65f)}, false);
    s.b.Paint(0xFFFFFF).Loft({deck(0.97f, 0.65f), deck(1, 0.9f)});
    if (s.Chance(0.4f)) {
        s.b.Paint(0x3F78B5).Block({0, 0.9f, -0.2f}, {1.4f, 0.8f, 1.9f});
        s.b.Paint(colour).Block({0, 1.7f, -0.4f}, {1.6f, 0.2f, 2.4f});
        return;
    }
    // The sails lie in the plane x = 0, where the mirrored copy is the same triangle facing the
    // other way, so both sides show.
    s.b.Paint(kTimber).Cone({0, 0.9f, 0.6f}, 0.14f, 6.4f, 4).Unlit().Mirrored([&] {
        s.b.Paint(0xFFFFFF).Triangle({0, 1.5f, 0.5f}, {0, 1.5f, -2.6f}, {0, 7, 0.5f});
        s.b.Paint(colour).Triangle({0, 1.3f, 3.1f}, {0, 1.5f, 0.8f}, {0, 6, 0.8f});
    });
}

void TurbineTower(Site& s) {
    s.b.Paint(0xFFFFFF).Lathe({0, 0, 0}, {{0.7f, 0}, {0.35f, kTurbineHub.y}}, 6);
    s.b.Box({0, kTurbineHub.y, 0}, {1, 1, 2.2f});
    // Only the lowest 5 m count for the shadow and the obstacle, not the full 15.
    s.RoundMass({0, 0, 0}, 1, 5);
}

MeshRef TurbineRotor() {
    MeshBuilder b;
    b.Paint(0xEF5350).Sphere({0, 0, 0}, 0.55f, 6, 3).Paint(0xFFFFFF);
    for (int blade = 0; blade < 3; ++blade) {
        // The turn is outside the Push and adds up, which spaces the blades 120 degrees apart; the
        // flattening is inside and ends with each blade. The rotor is built around the origin so
        // that it can spin about z.
        b.RotateZ(120).Push().Scale({1, 1, 0.3f}).Lathe({0, 0.3f, 0}, {{0.2f, 0}, {0.6f, 1.3f}, {0, 6.5f}}, 4).Pop();
    }
    return b.Build();
}

void BillboardFrame(Site& s) {
    const Vec3 board{kBillboardSize + 0.6f, 0.5f};
    s.b.Mirrored([&] { s.b.Paint(kIron).Block({3, 0, 0}, {0.45f, 3, 0.45f}); });
    s.b.Paint(0xFFFFFF).Box({0, kBillboardCentre.y, 0}, board);
    // Three narrow masses follow a turned board more closely than one box aligned to the axes
    // could. The front of the board is at z = 0.25, 5 cm behind the picture.
    for (const float x : {-3.6f, 0.0f, 3.6f}) s.RoundMass({x, 0, 0}, 1.4f, kBillboardCentre.y + board.y / 2);
}

}  // namespace torvane::props
