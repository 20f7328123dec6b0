// The town plan: streets, traffic rules, landmarks and scenery. Places are (x, z) in metres; on the map +x runs up to
// the right and +z down to the right, so the walls that face -x and +z are the ones seen.
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/runtime/math.h"

namespace torvane {

// One piece of scenery, a row of them (`count`, `step`) or a scattering (`count`, `scatter`).
struct TownProp {
    // clang-format off
    enum class Kind {
        House, Shop, Flats, Office, TownHall, FuelStation, Barn, Shed, BeachHut, Lighthouse,
        Tree, Pine, Palm, Bush, Flowers, Rock, Hill, Field, Pond, Island,
        Paving, Pitch, Fountain, Bench, Parasol, Person, ParkedCar, Containers, Crane, Pier, Boat, Turbine
    };
    // clang-format on

    Kind kind = Kind::Tree;
    Vec2 at{0};
    float turn = 0;    // degrees; a prop's front faces +z at 0 and +x at 90
    Vec3 size{0};      // for the kinds that come in any size
    int variant = -1;  // picks the colours; by default the place decides
    int count = 1;
    Vec2 step{0};
    Vec2 scatter{0};

    JSON_FIELDS(kind, at, turn, size, variant, count, step, scatter)
    void Validate(const JsonArchive& json) const { json.Require(count > 0, "count must be at least 1"); }
};
JSON_ENUM(TownProp::Kind, House, Shop, Flats, Office, TownHall, FuelStation, Barn, Shed, BeachHut, Lighthouse, Tree,
          Pine, Palm, Bush, Flowers, Rock, Hill, Field, Pond, Island, Paving, Pitch, Fountain, Bench, Parasol, Person,
          ParkedCar, Containers, Crane, Pier, Boat, Turbine)

// Junctions are named by [column, row] of the street grid.
using JunctionId = glm::ivec2;

struct TownTrafficPlan {
    // Cars that come from `from` wait at `junction` (only those bound for `to`, if given) while a car approaches it
    // from `priority`.
    struct Yield {
        JunctionId junction{0}, priority{0}, from{0};
        std::optional<JunctionId> to;
        JSON_FIELDS(junction, priority, from, to)
    };
    // While more than `maxCars` are on the street from `junction` to `busy`, cars from `from` are sent another way.
    struct Balancer {
        JunctionId junction{0}, from{0}, busy{0};
        int maxCars = 2;
        JSON_FIELDS(junction, from, busy, maxCars)
    };

    int carCount = 0;
    std::vector<JunctionId> lights;
    std::vector<Yield> yields;
    std::vector<Balancer> balancers;
    // These and the start of the respawn lane lie outside the map's pan window, so nobody sees a car change.
    std::vector<JunctionId> replacementZones;
    JunctionId respawnFrom{0}, respawnTo{0};

    JSON_FIELDS(carCount, lights, yields, balancers, replacementZones, respawnFrom, respawnTo)
};

struct TownBillboard {
    Vec2 at{0};
    float turn = 0;
    std::string picture;
    JSON_FIELDS(at, turn, picture)
};

// What the quay keeps free for the harbour's moving parts.
struct HarbourPlan {
    float quayFromX = 0, quayToX = 0, quayEdgeZ = 0;
    Vec3 shipStart{0}, shipPort{0}, shipEnd{0};
    Vec3 captain{0};
    std::vector<Vec3> boxes;  // each lies along x, with its doors and open ground towards -x
    Vec3 label{0};
    JSON_FIELDS(quayFromX, quayToX, quayEdgeZ, shipStart, shipPort, shipEnd, captain, boxes, label)
};

struct TownConfig {
    static constexpr const char* kFile = "config/town.json";

    std::vector<float> columns;  // x of each street that runs along z
    std::vector<float> rows;     // z of each street that runs along x; the last is the seafront
    TownTrafficPlan traffic;
    Vec2 dealership{0}, garage{0}, carMarket{0}, marketingAgency{0}, museum{0};
    HarbourPlan harbour;
    TownBillboard playerBillboard;
    std::vector<std::string> playerBillboardPictures;  // of billboard option 1, 2 and so on
    std::vector<TownBillboard> advertisingBillboards;
    std::vector<TownProp> props;

    JSON_FIELDS(columns, rows, traffic, dealership, garage, carMarket, marketingAgency, museum, harbour,
                playerBillboard, playerBillboardPictures, advertisingBillboards, props)
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
