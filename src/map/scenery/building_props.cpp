/*
 * Builds houses, shops, public buildings and seaside structures from simple solids around the
 * origin of a Site; the street side, where there is one, faces +z. The functions choose colours
 * and sizes from the Site, then stack parts whose heights are matched by hand, so moving one part
 * means moving those that rest on it. Flat details stand a few hundredths in front of the surface
 * behind them, because two faces in one plane would flicker.
 */
#include "map/scenery/props.h"

namespace torvane::props {
namespace {

constexpr float kStorey = 2.7f;

// Tiles with an overhang, above gable ends in the colour of the walls.
void PitchedRoof(Site& s, std::uint32_t wall, std::uint32_t tiles, Vec3 base, Vec3 size) {
    // The gable takes `base` directly, but the tiles are extruded around the origin, so Push and
    // Translate come only after it.
    s.b.Paint(wall).GableRoof(base, size).Paint(tiles).Push().Translate(base);
    // The gable rises size.y over half the depth, so 0.5 of overhang must fall by size.y / size.z
    // to continue the same slope. A roof 5 deep and 2 high gets eaves at 3 that drop to -0.4.
    const float eave = size.z / 2 + 0.5f, drop = -size.y / size.z, x = size.x / 2 + 0.4f;
    s.b.ExtrudeProfile(
        {{-eave, drop}, {0, size.y}, {eave, drop}, {eave, drop + 0.3f}, {0, size.y + 0.3f}, {-eave, drop + 0.3f}}, -x,
        x);
    s.b.Pop();
}

}  // namespace

void House(Site& s) {
    const std::uint32_t wall = s.Pick({0xFFF3DC, 0xFFE0A3, 0xFFFFFF, 0xCFE8F7, 0xFFD2C2, 0xD9EFCF});
    const std::uint32_t tiles = s.Pick({0xE8664B, 0x5B78B0, 0xF08A4B, 0xC9504A, 0x3F9AA6, 0x8A6A5C, 0xE8664B});
    const bool tall = s.Chance(0.4f);
    const Vec3 size{s.Vary(6.2f, 7.4f), tall ? 2 * kStorey : 3.1f, s.Vary(5.2f, 5.8f)};
    const float front = size.z / 2;

    s.b.Paint(wall).Block({0, 0, 0}, size);
    s.Mass({0, 0, 0}, size + Vec3(0, 1.6f, 0));
    // The storey height follows the choice above: a tall house is 5.4 high and holds two storeys
    // of 2.7, while a low one counts as a single storey of 3.1.
    s.Windows({0, 0, 0}, size, tall ? kStorey : size.y, {1.2f, 1.1f}, true);
    if (s.Chance(0.3f)) {
        s.b.Paint(tiles).GableRoof({0, size.y, 0}, {size.x + 1, 2.1f, size.z + 1}, 2.6f);
    } else {
        PitchedRoof(s, wall, tiles, {0, size.y, 0}, {size.x, 2, size.z});
    }
    // The foot starts 0.8 above the walls, below the slope of the tiled roof at that depth, so no
    // gap shows under the chimney; the top ends at 2.7, clear of the ridge.
    s.b.Paint(0xB9705A).Block({size.x * 0.25f, size.y + 0.8f, -0.9f}, {0.7f, 1.9f, 0.7f});

    s.b.Paint(0xFFFFFF).Panel({-1.6f, 1.1f, front + 0.03f}, {1.4f, 2.2f});
    // The door is 0.4 narrower and 0.2 lower than the white panel behind it, which leaves a frame
    // at the sides and top but none at the ground.
    s.b.Paint(tiles).Panel({-1.6f, 1, front + 0.06f}, {1, 2});
    s.Patch(0xEFE3CB, {-1.6f, front + 1.4f}, {1.4f, 2.8f});
    // Holds the z of whichever wall carries the big window: the house front, or the face of the
    // bay if one is built.
    float bay = front;
    if (s.Chance(0.55f)) {
        bay += 1.4f;
        s.b.Paint(wall).Block({1.5f, 0, front + 0.7f}, {3, 2.7f, 1.4f});
        // The quarter turn points the ridge out of the house. The roof is 3.4 long and centred 0.3
        // behind the front, so its gable ends at front + 1.4, flush with the bay, and its other
        // end is buried in the house.
        s.b.Push().Translate({1.5f, 2.7f, front - 0.3f}).RotateY(90);
        PitchedRoof(s, wall, tiles, {0, 0, 0}, {3.4f, 1.2f, 3});
        s.b.Pop();
    } else {
        s.b.Paint(0x4FAE55).Block({1.7f, 0, front + 1.9f}, {3.8f, 0.8f, 0.7f});
    }
    s.b.Paint(0xFFFFFF).Panel({1.5f, 1.6f, bay + 0.03f}, {2.1f, 1.4f});
    s.Glass({1.5f, 1.6f, bay + 0.06f}, {1.8f, 1.1f});
}

void Shop(Site& s, Vec3 size) {
    const std::uint32_t wall = s.Pick({0xFFD98A, 0xF59A85, 0xA5DBD0, 0xFFF3DC, 0xC9B6EE, 0x9CC8F2});
    const std::uint32_t accent = s.Pick({0xEF5350, 0x2F8F9D, 0xFF8A3D, 0x3DB54A, 0x8E4FD0, 0x3C6FD8});
    const float front = size.z / 2;
    s.Walls(wall, {0, 0, 0}, size);
    s.Windows({0, 0, 0}, size, 3, {1.2f, 1.2f}, true);
    s.FlatRoof(0xFFFFFF, {0, 0, 0}, size);
    // The glass stops 2.4 short of the right-hand corner and the door begins 1.9 from it, so they
    // never overlap. The width must exceed 3 for the glass to have a positive size.
    s.Glass({-0.9f, 1.4f, front + 0.04f}, {size.x - 3, 1.9f});
    s.b.Paint(accent).Panel({size.x / 2 - 1.3f, 1.15f, front + 0.04f}, {1.2f, 2.3f});
    s.Awning(accent, {0, 3.2f, front}, size.x - 0.4f, 1.5f);
    s.b.Paint(accent).Block({0, size.y - 0.2f, front + 0.25f}, {size.x * 0.55f, 1.4f, 0.3f});
    // The sign board's face lies at front + 0.4 and its middle at size.y + 0.5; this panel and the
    // square after it are placed from those two values.
    s.b.Paint(0xFFFFFF).Panel({0.45f, size.y + 0.5f, front + 0.43f}, {size.x * 0.28f, 0.35f});
    s.b.Panel({-size.x * 0.18f, size.y + 0.5f, front + 0.43f}, {0.65f, 0.65f});
}

void Flats(Site& s, Vec3 size) {
    const std::uint32_t wall = s.Pick({0xF0907A, 0xFFD27F, 0xF6EEDF, 0x9FC4EC});
    s.Walls(wall, {0, 0, 0}, size);
    s.b.Paint(0x8D97AC).Block({0, 0, 0}, {size.x + 0.15f, 0.6f, size.z + 0.15f});
    s.Windows({0, 0, 0}, size, kStorey, {1.4f, 1.3f}, true);
    s.FlatRoof(0xFFFFFF, {0, 0, 0}, size);
    // The plinth sticks out 0.075 from the wall, so the entrance needs a larger offset than usual
    // to stay in front of it.
    s.Glass({0, 1.2f, size.z / 2 + 0.12f}, {2.4f, 2.2f});
    s.b.Paint(0xFFFFFF);
    // The 0.01 keeps a height that is a whole number of storeys from being cut to one fewer by
    // float rounding. The ground floor is skipped: a height of 8.1 gives three floors, with
    // balconies at 2.7 and 5.4.
    for (int floor = 1; floor < static_cast<int>(size.y / kStorey + 0.01f); ++floor) {
        s.b.Block({0, static_cast<float>(floor) * kStorey, size.z / 2 + 0.45f}, {size.x * 0.55f, 0.75f, 0.9f});
    }
}

void Office(Site& s, Vec3 size) {
    const std::uint32_t frame = s.Pick({0xF3F6FB, 0x51648F, 0xE6D9C2});
    s.Walls(frame, {0, 0, 0}, size);
    s.EachWall({0, 0, 0}, size, [&](int, float width) {
        for (int floor = 0; floor < static_cast<int>(size.y / kStorey + 0.01f); ++floor) {
            // A pane is 1.8 high in a storey of 2.7, which leaves a band of wall 0.9 high between
            // floors.
            s.Glass({0, (static_cast<float>(floor) + 0.55f) * kStorey, 0}, {width - 0.9f, 1.8f});
        }
        s.b.Paint(frame);
        for (const float x : {-width / 6, width / 6}) s.b.Panel({x, size.y / 2, 0.03f}, {0.25f, size.y});
    });
    s.FlatRoof(frame, {0, 0, 0}, size);
    s.b.Paint(0xEF5350).Cone({-size.x * 0.3f, size.y, -size.z * 0.3f}, 0.2f, 4, 4);
}

void TownHall(Site& s) {
    constexpr Vec3 kHall{15, 5.4f, 7}, kTower{3.8f, 11, 3.8f}, kTowerBase{0, 0, 2.8f};
    s.Walls(0xE58A68, {0, 0, 0}, kHall);
    s.Windows({0, 0, 0}, kHall, kStorey, {1.1f, 1.5f});
    s.b.Paint(0x4AA79B).GableRoof({0, kHall.y, 0}, {16, 2.4f, 8}, 2.5f);
    s.Walls(0xFFF3DC, kTowerBase, kTower);
    s.b.Paint(0x4AA79B).GableRoof(kTowerBase + Vec3(0, kTower.y, 0), {4.6f, 3.6f, 4.6f}, 2.25f);
    // The tower's front is at 2.8 + 1.9 = 4.7, ahead of the hall's at 3.5, so the door belongs to
    // the tower.
    s.b.Paint(0x7A4B3A).Panel({0, 1.4f, 4.74f}, {1.8f, 2.8f});
    s.EachWall(kTowerBase, kTower, [&](int, float) {
        // A Disc lies flat, and RotateX(90) stands it up, turning its +y into the outward
        // direction; the 0.03 below therefore lifts the white face off the dark rim. Pop drops the
        // turn but keeps the move to 9.2, around which the hands are placed.
        s.b.Translate({0, 9.2f, 0}).Push().RotateX(90).Paint(0x35415F).Disc({0, 0, 0}, 1.35f, 10);
        s.b.Paint(0xFFFFFF).Disc({0, 0.03f, 0}, 1.1f, 10).Pop();
        s.b.Paint(0x35415F).Panel({0, 0.4f, 0.06f}, {0.18f, 0.9f}).Panel({0.3f, 0, 0.06f}, {0.7f, 0.18f});
    });
}

void FuelStation(Site& s) {
    constexpr Vec3 kKiosk{9, 3.2f, 4.5f}, kKioskBase{0, 0, -6.5f};
    s.Patch(0x8791A6, {0, 0}, {16, 20});
    s.Walls(0xFFFFFF, kKioskBase, kKiosk);
    s.FlatRoof(0xEF5350, kKioskBase, kKiosk);
    s.Glass({0, 1.5f, -4.2f}, {7, 2});
    s.Walls(0xEF5350, {0, 4, 3}, {11, 0.7f, 6});
    // The canopy ends at 4 + 0.7, so this sheet lies 0.02 above it.
    s.b.Paint(0xFFFFFF).Ground({0, 4.72f, 3}, {10, 5});
    for (const float x : {-3.5f, 3.5f}) {
        s.b.Paint(0xFFFFFF).Block({x, 0, 3}, {0.4f, 4, 0.4f}).Paint(0xFFC53D).Block({x, 0, 4.4f}, {0.8f, 1.7f, 1.1f});
    }
    ParkedCar(s, {-1, 0, 5.5f});
}

void Barn(Site& s) {
    s.Walls(0xD4524A, {0, 0, 0}, {11, 4.2f, 7});
    PitchedRoof(s, 0xD4524A, 0x6B7690, {0, 4.2f, 0}, {11, 3, 7});
    s.b.Paint(0xFFFFFF).Panel({0, 1.7f, 3.53f}, {4, 3.4f}).Paint(0xA83C38).Panel({0, 1.5f, 3.56f}, {3.3f, 3});
    s.b.Paint(0xDDE3EC).Lathe({8.2f, 0, 0}, {{2, 0}, {2, 8}, {1.3f, 9.2f}, {0, 9.7f}}, 8);
    s.RoundMass({8.2f, 0, 0}, 2, 9);
}

void Shed(Site& s, Vec3 size) {
    const std::uint32_t wall = s.Pick({0x5F93CF, 0xD9755A});
    s.Walls(wall, {0, 0, 0}, size);
    PitchedRoof(s, wall, 0xE4E9F1, {0, size.y, 0}, {size.x, 1.5f, size.z});
    s.EachWall({0, 0, 0}, size, [&](int, float width) {
        // A wall shorter than 5 gets no door, and the loop that divides by `doors` is then
        // skipped. A wall of 12 gets two, at -3 and 3.
        const int doors = static_cast<int>(width / 5);
        for (int i = 0; i < doors; ++i) {
            const float x = width * ((static_cast<float>(i) + 0.5f) / static_cast<float>(doors) - 0.5f);
            s.b.Paint(0xFFC53D).Panel({x, 1.6f, 0}, {3.6f, 3.2f}).Paint(0x46526E).Panel({x, 1.45f, 0.03f}, {3, 2.9f});
        }
    });
}

void BeachHut(Site& s) {
    const std::uint32_t colour = s.Pick({0xEF5350, 0x32A8B9, 0xFFC53D, 0xFF8A3D, 0x5B8DEF});
    s.Walls(colour, {0, 0, 0}, {2.6f, 2.2f, 2.6f});
    // The ridge of a GableRoof runs along x; the quarter turn makes the gable end face the door's
    // side.
    s.b.Paint(0xFFFFFF).Panel({0, 0.9f, 1.33f}, {1, 1.8f}).Push().RotateY(90);
    s.b.GableRoof({0, 2.2f, 0}, {3.1f, 1, 3.1f}).Pop();
}

void Lighthouse(Site& s) {
    for (int band = 0; band < 5; ++band) {
        const auto step = static_cast<float>(band);
        s.b.Paint(band % 2 ? 0xEF5350 : 0xFFFFFF);
        // Each band's top radius equals the bottom radius of the next, such as 2.03 between the
        // first two, so the taper has no steps. Five bands of 2.1 end at 10.5, where the gallery
        // starts.
        s.b.Lathe({0, step * 2.1f, 0}, {{2.2f - step * 0.17f, 0}, {2.03f - step * 0.17f, 2.1f}}, 10);
    }
    s.b.Paint(0x35415F).Cylinder({0, 10.5f, 0}, 2, 0.4f);
    s.b.Push().Unlit().Paint(0xFFE9A0).Cylinder({0, 10.9f, 0}, 1.05f, 1.5f, 8).Pop();
    s.b.Paint(0xEF5350).Cone({0, 12.4f, 0}, 1.6f, 1.5f);
    s.RoundMass({0, 0, 0}, 2.2f, 6);
}

}  // namespace torvane::props
