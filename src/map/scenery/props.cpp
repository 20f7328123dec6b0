/*
 * Turns the town's list of props into geometry. BuildProps asks PlacesOf where the copies of an
 * entry stand, opens a new Site at each place, and lets BuildProp choose the model by kind. A
 * fresh Site per copy matters, because some models leave their transform changed.
 */
#include "map/scenery/props.h"

#include <algorithm>

namespace torvane {
namespace {

void BuildProp(Site& s, const TownProp& prop) {
    using enum TownProp::Kind;
    // clang-format off
    switch (prop.kind) {
        // The enumerators share their names with the functions, so the calls need the `props::`
        // prefix. Models called without prop.size ignore whatever size the plan gives.
        case House: return props::House(s);
        case Shop: return props::Shop(s, prop.size);
        case Flats: return props::Flats(s, prop.size);
        case Office: return props::Office(s, prop.size);
        case TownHall: return props::TownHall(s);
        case FuelStation: return props::FuelStation(s);
        case Barn: return props::Barn(s);
        case Shed: return props::Shed(s, prop.size);
        case BeachHut: return props::BeachHut(s);
        case Lighthouse: return props::Lighthouse(s);
        case Tree: return props::Tree(s);
        case Pine: return props::Pine(s);
        case Palm: return props::Palm(s);
        case Bush: return props::Bush(s);
        case Flowers: return props::Flowers(s, prop.size);
        case Rock: return props::Rock(s);
        case Hill: return props::Hill(s, prop.size);
        case Field: return props::Field(s, prop.size);
        case Pond: return props::Pond(s, prop.size);
        case Island: return props::Island(s, prop.size);
        case Paving: return s.Patch(s.Pick({0xEFE3CB, 0xD9DEE8, 0x8791A6}), {0, 0}, {prop.size.x, prop.size.z});
        case Pitch: return props::Pitch(s, prop.size);
        case Fountain: return props::Fountain(s);
        case Bench: return props::Bench(s);
        case Parasol: return props::Parasol(s);
        case Person: return props::Person(s);
        case ParkedCar: return props::ParkedCar(s);
        case Containers: return props::Containers(s);
        case Crane: return props::Crane(s);
        case Pier: return props::Pier(s, prop.size);
        case Boat: return props::Boat(s);
        case Turbine: return props::TurbineTower(s);
    }
    // clang-format on
}

}  // namespace

std::vector<Vec2> PlacesOf(const TownProp& prop) {
    constexpr int kTries = 5;
    std::vector<Vec2> places;
    int draws = 0;
    for (int i = 0; i < prop.count; ++i) {
        // The loneliest of a few tries spreads a scattering out without lining it up.
        Vec2 best{0};
        float bestRoom = -1;
        // `draws` moves on by two for each try and is not reset between copies, so copy `i` uses
        // numbers 10i to 10i + 9 and no pair is used twice. A place depends only on earlier ones,
        // so raising `count` adds places without moving the existing ones.
        for (int attempt = 0; attempt < kTries; ++attempt, draws += 2) {
            const Vec2 offset = Vec2(PlaceNoise(prop.at, draws), PlaceNoise(prop.at, draws + 1)) - 0.5f;
            // The offset is centred on zero, so `scatter` is the full width of the spread. With
            // zero scatter the copies form an exact row: a step of 6 in x puts them at 0, 6 and 12
            // from `at`.
            const Vec2 place = prop.at + prop.step * static_cast<float>(i) + prop.scatter * offset;
            float room = 1000;
            for (const Vec2 other : places) room = std::min(room, glm::distance(other, place));
            // Starting from -1 means the first try is accepted even with no room at all, and the
            // strict comparison keeps the earlier try on a tie. The first copy has no neighbours,
            // so each try scores 1000 and the first one stands.
            if (room > bestRoom) {
                best = place;
                bestRoom = room;
            }
        }
        places.push_back(best);
    }
    return places;
}

void BuildProps(TownModel& town, const std::vector<TownProp>& props) {
    for (const TownProp& prop : props) {
        for (const Vec2 place : PlacesOf(prop)) {
            // Copies of one entry share turn and variant and differ in place.
            Site site(town, place, prop.turn, prop.variant);
            BuildProp(site, prop);
        }
    }
}

}  // namespace torvane
