/*
 * Builds the five landmark blocks from fixed coordinates, so the same layout results on each call
 * apart from what the shared props vary. Each function lays paving first, then walls and glass,
 * then the roof and its ornaments, and last the cars, people and plants. Parts on kGlowSlot are
 * followed by Slot(0) or Pop before ordinary ones are drawn. The parking lines and the cars are
 * placed by separate code and agree only because they use the same start and pitch; GarageBays and
 * Garage are tied in the same way.
 */
#include "map/scenery/landmarks.h"

#include <cmath>

#include "map/scenery/props.h"

namespace torvane::landmarks {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kInk = 0x2C3957, kBrand = 0x25AEC2, kGold = 0xFFC53D, kWarm = 0xFF8A3D;
constexpr std::uint32_t kTarmac = 0x8791A6, kPlaza = 0xF3E8D2;

// A surface that fills a lot up to its rounded corners.
void Forecourt(Site& s, std::uint32_t colour, Vec2 size) {
    // The sides must be longer than twice `cut`, 3.2, or the corners cross. The height of 0.015
    // keeps the surface off the ground while staying below painted markings.
    const float x = size.x / 2, z = size.y / 2, cut = 1.6f;
    s.b.Paint(colour).GroundPolygon({{-x + cut, -z},
                                     {x - cut, -z},
                                     {x, -z + cut},
                                     {x, z - cut},
                                     {x - cut, z},
                                     {-x + cut, z},
                                     {-x, z - cut},
                                     {-x, -z + cut}},
                                    0.015f);
}

void BayLines(Site& s, Vec2 first, int bays, float pitch) {
    for (int i = 0; i <= bays; ++i) {
        // `first` is the middle of the first bay, so the lines start half a pitch before it and
        // there is one more line than bays. Nine bays from -13 at 3.25 give lines from -14.625 to
        // 14.625.
        s.Patch(kWhite, first + Vec2((static_cast<float>(i) - 0.5f) * pitch, 0), {0.18f, 5.2f}, 3);
    }
}

// Floor-to-ceiling glass between slim posts, on every wall.
void Glazing(Site& s, Vec3 base, Vec3 size, std::uint32_t posts) {
    s.EachWall(base, size, [&](int, float width) {
        s.Glass({0, size.y / 2, 0}, {width - 0.6f, size.y - 0.7f});
        // Posts stand only between panes: a wall of 11 has four panes and posts at -2.75, 0 and
        // 2.75. Below 4.8 there are no posts, and the division by `panes` is not reached.
        const int panes = static_cast<int>(width / 2.4f);
        for (int i = 1; i < panes; ++i) {
            const float x = width * (static_cast<float>(i) / static_cast<float>(panes) - 0.5f);
            s.b.Paint(posts).Panel({x, size.y / 2, 0.03f}, {0.2f, size.y});
        }
    });
}

// A half barrel lying along x, as (z, y) points.
MeshBuilder::Outline Arch(float halfWidth, float height) {
    MeshBuilder::Outline arch;
    for (int i = 0; i <= 8; ++i) {
        // Eight steps of 22.5 degrees go from +halfWidth over the top to -halfWidth. This is
        // counter-clockwise in (z, y), like the other outlines given to ExtrudeProfile, and the
        // straight base closes it.
        const float angle = glm::radians(22.5f) * static_cast<float>(i);
        arch.emplace_back(halfWidth * std::cos(angle), height * std::sin(angle));
    }
    return arch;
}

void Bunting(Site& s, Vec3 from, Vec3 to) {
    // A span shorter than 1.1 yields zero flags, and `at`, which divides by that number, is then
    // never called.
    const int flags = static_cast<int>(glm::distance(from, to) / 1.1f);
    const auto at = [&](int i) {
        const float t = static_cast<float>(i) / static_cast<float>(flags);
        // The sag is a parabola: nothing at both ends and 1 at the middle, so the string still
        // meets the poles.
        return glm::mix(from, to, t) - Vec3(0, 4 * t * (1 - t), 0);
    };
    constexpr std::uint32_t kColours[] = {0xEF5350, kGold, kBrand, kWhite};
    s.b.Push().Unlit();
    for (int i = 0; i < flags; ++i) {
        const Vec3 tip = (at(i) + at(i + 1)) / 2.0f - Vec3(0, 1, 0);
        // Each flag is drawn twice with opposite winding to be visible from both sides.
        s.b.Paint(kColours[i % 4]).Triangle(at(i), tip, at(i + 1)).Triangle(at(i + 1), tip, at(i));
    }
    s.b.Pop();
}

}  // namespace

// A glass showroom under a sweeping roof, with a round tower, a sign pylon and a car on a podium.
void Dealership(Site& s) {
    // The hall's front wall falls exactly on z = 0, which is why the entrance below sits at 0.1
    // and 0.14 and the red carpet starts at 0.
    constexpr Vec3 kHall{17, 5, 11}, kHallBase{1.5f, 0, -5.5f}, kTower{10.5f, 0, -1.5f};
    s.Patch(0xE9EDF5, {4.2f, 0.6f}, {23.6f, 24.4f});
    s.Walls(kWhite, kHallBase, kHall);
    Glazing(s, kHallBase, kHall, kWhite);
    s.b.Push().Translate(kHallBase + Vec3(0, kHall.y, 0)).Slot(kGlowSlot).Paint(kBrand);
    s.b.ExtrudeProfile({{-6, 0}, {6.2f, 0}, {7.4f, 1.9f}, {2, 1.3f}, {-6, 0.9f}}, -9.6f, 8.5f).Slot(0).Paint(kWhite);
    // The white sheet follows the upper edge of the coloured roof but stops short of it on all
    // sides, leaving a coloured rim.
    s.b.ExtrudeProfile({{-5.4f, 0.9f}, {2, 1.3f}, {6.6f, 1.8f}, {6.6f, 1.95f}, {2, 1.45f}, {-5.4f, 1.08f}}, -8.9f, 8);
    for (const float x : {-6.0f, -2.0f, 2.0f}) s.b.Paint(0x8FD6F2).Block({x, 1, -1.6f}, {2.6f, 0.6f, 5});
    s.b.Pop();

    s.b.Paint(0x74BEE8).Cylinder(kTower, 4.4f, 8.4f, 12);
    for (const float y : {0.0f, 4.0f}) s.b.Paint(kWhite).Cylinder(kTower + Vec3(0, y, 0), 4.6f, 0.6f, 12);
    s.b.Slot(kGlowSlot).Paint(kBrand).Cylinder(kTower + Vec3(0, 7.6f, 0), 4.9f, 1.3f, 12).Slot(0);
    // The glowing ring ends at 7.6 + 1.3 = 8.9; the deck and the car on it share a height just
    // above that.
    s.b.Paint(kWhite).Disc(kTower + Vec3(0, 8.92f, 0), 4.2f, 12);
    props::ParkedCar(s, kTower + Vec3(0, 8.92f, 0), 20);
    s.RoundMass(kTower, 5, 10);

    s.b.Paint(kInk).Panel({0, 1.5f, 0.1f}, {3.2f, 3});
    s.Glass({0, 1.4f, 0.14f}, {2.6f, 2.6f});
    s.Patch(0xEF5350, {0, 3}, {3, 6}, 2);
    s.Patch(kTarmac, {3.6f, 9.6f}, {22, 6}, 2);
    BayLines(s, {-5.4f, 9.6f}, 6, 3.6f);
    // Six bays are marked from -5.4 at a pitch of 3.6, and the one at 1.8 is left empty.
    for (const float x : {-5.4f, -1.8f, 5.4f, 9.0f, 12.6f}) props::ParkedCar(s, {x, 0, 9.6f});
    s.b.Paint(kGold).Cylinder({-11.8f, 0, 7.5f}, 3.5f, 0.5f, 14).Paint(kWhite).Disc({-11.8f, 0.52f, 7.5f}, 3.1f, 14);
    props::ParkedCar(s, {-11.8f, 0.52f, 7.5f}, 15);
    props::Flowers(s, {4.6f, 0, 1.3f}, {-4.4f, 0, 1.4f});
    for (const float z : {-4.0f, -0.5f, 3.0f}) props::Flag(s, {-15.5f, 0, z}, z == -0.5f ? kGold : kBrand);
    props::Palm(s, {-10.5f, 0, -3});
    for (const Vec3 at : {Vec3(-9.2f, 0, 1.2f), Vec3(-12.6f, 0, 0.6f), Vec3(-9, 0, 12)}) props::Bush(s, at);
    props::Person(s, {2.6f, 0, 4});
    props::Person(s, {-7.4f, 0, 5});

    const Vec3 pylon{kDealershipLogo.x, 0, kDealershipLogo.z};
    // The turn of -45 degrees makes the sign face -x and +z. Its parts are set back by 0.45, so
    // the white face ends 0.05 behind kDealershipLogo and a logo drawn at that point is not
    // buried.
    s.b.Push().Translate(pylon).RotateY(-45).Paint(kBrand).Block({0, 0, -0.45f}, {1.8f, 6, 0.6f});
    // The bevel leaves a flat face of 4.6, just enough for the logo of 4.4.
    s.b.Paint(kWhite).BevelledBox({0, kDealershipLogo.y, -0.45f}, {5.2f, 5.2f, 0.8f}, 0.3f).Pop();
    s.RoundMass(pylon, 2, 10.6f);
}

std::vector<Vec3> GarageBays() {
    std::vector<Vec3> bays;
    bays.reserve(12);
    // The front row of nine comes before the back row of three, and callers depend on that order.
    // Start, pitch and z repeat the two BayLines calls in Garage, so change them together.
    for (int i = 0; i < 9; ++i) bays.emplace_back(-13 + 3.25f * static_cast<float>(i), 0.05f, 7.4f);
    for (int i = 0; i < 3; ++i) bays.emplace_back(-13 + 3.25f * static_cast<float>(i), 0.05f, -1);
    return bays;
}

// A workshop with a saw-tooth roof and three roller doors, behind the yard.
void Garage(Site& s) {
    constexpr Vec3 kShop{18, 4.6f, 9}, kShopBase{5.5f, 0, -5.2f};
    constexpr std::uint32_t kBlue = 0x4577E0;
    Forecourt(s, 0xA3ACBE, {32.8f, 21.8f});
    s.Walls(0xF1F4FA, kShopBase, kShop);
    s.Windows(kShopBase, kShop, kShop.y, {2, 1.3f}, true);
    for (const float x : {-0.5f, 5.5f, 11.5f}) {
        // After the quarter turn the profile's z runs along world x. Teeth 6.2 wide stand 6 apart,
        // so they overlap slightly and leave no slit.
        s.b.Push().Translate({x, kShop.y, kShopBase.z}).RotateY(90).Slot(kGlowSlot).Paint(kBlue);
        // The tall side of the tooth is at z = -3.1; turning by 180 brings it to +3.1, where the
        // glass is set 0.04 in front of it.
        s.b.ExtrudeProfile({{-3.1f, 0}, {3.1f, 0}, {3.1f, 0.3f}, {-3.1f, 2.5f}}, -4.8f, 4.8f).Slot(0).RotateY(180);
        s.Glass({0, 1.3f, 3.14f}, {8.4f, 1.4f});
        s.b.Pop()
            .Paint(kGold)
            .Panel({x, 1.9f, -0.67f}, {4.9f, 3.8f})
            .Paint(kInk)
            .Panel({x, 1.75f, -0.64f}, {4.3f, 3.5f});
        // The middle door starts at its fourth slat, which leaves it partly raised with the dark
        // panel showing below 2.15. The comparison is exact because 5.5 comes straight from the
        // list.
        for (int slat = x == 5.5f ? 3 : 0; slat < 5; ++slat) {
            s.b.Paint(0xC9D1E0).Panel({x, 0.35f + 0.7f * static_cast<float>(slat), -0.61f}, {4.3f, 0.6f});
        }
        s.Patch(kGold, {x, 0.3f}, {4.3f, 0.4f}, 2);
    }
    BayLines(s, {-13, 7.4f}, 9, 3.25f);
    BayLines(s, {-13, -1}, 3, 3.25f);
    for (int stack = 0; stack < 3; ++stack) {
        const Vec3 at{-13.5f + 1.8f * static_cast<float>(stack), 0, -8.6f};
        const float height = 1.9f - 0.5f * static_cast<float>(stack);
        s.b.Paint(0x2A3042).Cylinder(at, 0.8f, height, 8).Paint(kTarmac).Disc(at + Vec3(0, height + 0.02f, 0), 0.4f, 6);
    }
    s.b.Paint(0xEF5350)
        .Cylinder({-6.5f, 0, -8.4f}, 0.6f, 1.4f, 7)
        .Paint(kBrand)
        .Cylinder({-5.3f, 0, -7.4f}, 0.6f, 1.4f, 7);
    props::Person(s, {3, 0, 2});
}

// Rows of cars under bunting, around a striped big top.
void CarMarket(Site& s) {
    constexpr Vec3 kTent{7.5f, 0, -4};
    constexpr int kGores = 12;
    Forecourt(s, kPlaza, {32.8f, 24.8f});
    s.b.Push().Translate(kTent).Paint(0xFFF3DC).Cylinder({0, 0, 0}, 6.6f, 3.4f, kGores).Slot(kGlowSlot);
    for (int gore = 0; gore < kGores; ++gore) {
        // Half of a 30 degree gore at distance 7.45 is 7.45 * tan(15) = 2.0, and at 3 it is 0.8,
        // so neighbouring panels meet. Other values of kGores need new widths.
        const Vec3 left{-2, 3.4f, 7.45f}, right{2, 3.4f, 7.45f}, upperLeft{-0.8f, 5.8f, 3}, upperRight{0.8f, 5.8f, 3};
        // The turns add up inside one Push, so each gore is built at the same local place and the
        // twelfth completes the circle.
        s.b.RotateY(360.0f / kGores).Paint(gore % 2 ? kWhite : kWarm).Quad(left, right, upperRight, upperLeft);
        s.b.Triangle(upperLeft, upperRight, {0, 9, 0})
            .Quad(left - Vec3(0, 0.7f, 0), right - Vec3(0, 0.7f, 0), right, left);
        if (gore % 2) s.b.Paint(0x8A4A2C).Panel({0, 1.3f, 6.65f}, {2.2f, 2.6f});
    }
    s.b.Pop();
    props::Flag(s, kTent + Vec3(0, 6, 0), 0xEF5350);
    s.RoundMass(kTent, 7, 7);

    s.Patch(kTarmac, {0, 8.6f}, {30, 5.8f}, 2);
    BayLines(s, {-12.6f, 8.6f}, 8, 3.6f);
    for (int i = 0; i < 8; ++i) props::ParkedCar(s, {-12.6f + 3.6f * static_cast<float>(i), 0, 8.6f});
    for (const float z : {-8.2f, 0.0f}) {
        s.Patch(kTarmac, {-9, z}, {12, 5.8f}, 2);
        BayLines(s, {-12.6f, z}, 3, 3.6f);
        for (const float x : {-12.6f, -9.0f, -5.4f}) props::ParkedCar(s, {x, 0, z});
    }
    const Vec3 poles[] = {{-15.5f, 0, -10.5f}, {-15.5f, 0, 4.6f}, {0, 0, 4.6f}, {15.5f, 0, 4.6f}};
    for (size_t i = 0; i < std::size(poles); ++i) {
        props::Flag(s, poles[i], kWarm);
        // Strings join consecutive poles, so the order of the list decides where the bunting runs.
        if (i > 0) Bunting(s, poles[i - 1] + Vec3(0, 4.2f, 0), poles[i] + Vec3(0, 4.2f, 0));
    }
    for (const Vec3 at : {Vec3(-2, 0, 2), Vec3(-8, 0, 4.4f), Vec3(2.5f, 0, 3.6f), Vec3(-10, 0, -4)})
        props::Person(s, at);
}

// Offset storeys in loud colours, with a giant megaphone on top.
void MarketingAgency(Site& s) {
    constexpr std::uint32_t kPurple = 0xA254E6, kPink = 0xFF6FA5;
    struct Storey {
        Vec3 base, size;
        std::uint32_t colour;
    };
    // Each base is the top of the storey below plus 0.6, the part of the slab above the walls: 3.2
    // + 0.6 = 3.8 and 6.6 + 0.6 = 7.2. The mast starts at 10.6 by the same sum.
    constexpr Storey kStoreys[] = {{{2, 0, -2}, {16, 3.2f, 11}, kPurple},
                                   {{3.5f, 3.8f, -2}, {11, 2.8f, 10}, kPink},
                                   {{2.5f, 7.2f, -2.5f}, {9, 2.8f, 7.5f}, kPurple}};
    s.Patch(kPlaza, {-1, 0}, {24, 15.5f});
    s.Patch(kPlaza, {0, 9}, {3, 3.8f});
    for (const Storey& storey : kStoreys) {
        s.Walls(kWhite, storey.base, storey.size);
        Glazing(s, storey.base, storey.size, kWhite);
        const Vec3 top = storey.base + Vec3(0, storey.size.y, 0);
        s.b.Slot(kGlowSlot)
            .Paint(storey.colour)
            .Block(top - Vec3(0, 0.3f, 0), {storey.size.x + 1, 0.9f, storey.size.z + 1});
        s.b.Slot(0).Paint(0xF4EEFC).Ground(top + Vec3(0, 0.62f, 0), {storey.size.x, storey.size.z});
    }
    s.b.Paint(kInk).Block({2.5f, 10.6f, -2.5f}, {0.8f, 2.4f, 0.8f});
    // The megaphone is modelled upright along y. RotateX(78) tips it to 12 degrees above level,
    // then RotateY(-112) swings its mouth towards -x; the calls are written in the reverse of that
    // order.
    s.b.Push().Translate({2.5f, 13.4f, -2.5f}).RotateY(-112).RotateX(78);
    s.b.Paint(0xEF5350)
        .Cylinder({0, -2.8f, 0}, 1, 1.6f)
        .Paint(kGold)
        .Lathe({0, -1.2f, 0}, {{0.9f, 0}, {1.4f, 2.2f}, {2.5f, 4.2f}});
    s.b.Paint(kWhite).Cylinder({0, 3, 0}, 2.65f, 0.35f).Paint(0xC9772A).Disc({0, 3.38f, 0}, 2.2f, 10).Pop();
    s.RoundMass({2.5f, 0, -2.5f}, 2.5f, 15);

    for (const float x : {-9.0f, -4.0f, 4.0f, 9.0f}) props::Flowers(s, {3.6f, 0, 1.2f}, {x, 0, 9.2f});
    for (const Vec3 at : {Vec3(-9, 0, 5.5f), Vec3(-10, 0, 0.5f)}) props::Parasol(s, at);
    for (const Vec3 at : {Vec3(-14, 0, -8), Vec3(-14, 0, -2.5f), Vec3(-14, 0, 8), Vec3(13.6f, 0, 7), Vec3(13.6f, 0, 1),
                          Vec3(13.6f, 0, -7)})
        props::Tree(s, at);
    for (const Vec3 at : {Vec3(-8, 0, 3), Vec3(0, 0, 6), Vec3(1.2f, 0, 6.3f)}) props::Person(s, at);
}

// An exhibition hall with a glass barrel vault, a golden dome and a portico that faces the town.
void Museum(Site& s) {
    constexpr Vec3 kHall{18, 5.2f, 15}, kHallBase{4.5f, 0, -2.5f};
    constexpr std::uint32_t kStone = 0xFFF0D2, kRed = 0xD9484A;
    s.Patch(kPlaza, {2, -2.5f}, {25, 17});
    s.Walls(kStone, kHallBase, kHall);
    s.Windows(kHallBase, kHall, kHall.y, {1.5f, 2.8f});
    s.b.Push()
        .Translate(kHallBase + Vec3(0, kHall.y, 0))
        .Slot(kGlowSlot)
        .Paint(kRed)
        .Block({0, 0, 0}, {18.8f, 0.6f, 15.8f});
    s.b.Slot(0).Translate({0, 0.6f, 0}).Paint(0x9ADCF2).ExtrudeProfile(Arch(6, 3), -8, 8).Paint(kWhite);
    // The ribs are 0.25 larger than the vault, so they stand out from the glass. None is placed at
    // 0, where the dome's drum rises.
    for (const float x : {-8.0f, -4.0f, 4.0f, 8.0f}) s.b.ExtrudeProfile(Arch(6.25f, 3.25f), x - 0.25f, x + 0.25f);
    s.b.Paint(kStone).Cylinder({0, 1.5f, 0}, 3.3f, 2.7f, 12).Slot(kGlowSlot).Paint(kGold);
    s.b.Lathe({0, 4.2f, 0}, {{3.6f, 0}, {3.2f, 1.4f}, {2, 2.7f}, {0.35f, 3.3f}, {0, 5}}, 12).Pop();
    s.RoundMass(kHallBase, 5, 12);

    s.b.Paint(kWhite).Block({-7, 0, -2.5f}, {6.4f, 0.3f, 12.4f}).Block({-6.6f, 0.3f, -2.5f}, {5.2f, 0.3f, 11.4f});
    // The columns start on the second step at 0.6 and end at 4.8 under the beam. The middle gap is
    // 3.4 against 2.8 for the outer ones, and is centred on the carpet.
    for (const float z : {-7.0f, -4.2f, -0.8f, 2.0f}) s.b.Cylinder({-8.2f, 0.6f, z}, 0.5f, 4.2f, 7);
    s.Walls(kWhite, {-6.7f, 4.8f, -2.5f}, {4.6f, 0.6f, 11});
    s.b.Paint(kStone)
        .GableRoof({-6.7f, 5.4f, -2.5f}, {4.8f, 2, 11})
        .Paint(kRed)
        .GableRoof({-6.5f, 5.45f, -2.5f}, {4.9f, 2.2f, 12});
    s.Patch(kRed, {-13, -2.5f}, {6.6f, 3}, 2);
    for (const Vec3 at : {Vec3(-3, 0, 9.4f), Vec3(4.5f, 0, 9.4f), Vec3(12, 0, 9.4f)}) {
        s.b.Paint(kRed).Cylinder(at, 3, 0.4f, 12);
        props::ParkedCar(s, at + Vec3(0, 0.4f, 0), 20);
    }
    props::Fountain(s, {-12, 0, 8.5f});
    for (const float z : {-5.0f, 0.0f}) props::Flag(s, {-15.2f, 0, z}, kGold);
    props::Tree(s, {-13, 0, -10});
    for (const Vec3 at : {Vec3(-12, 0, -2), Vec3(-7.5f, 0, 6.5f), Vec3(0.8f, 0, 12)}) props::Person(s, at);
}

}  // namespace torvane::landmarks
