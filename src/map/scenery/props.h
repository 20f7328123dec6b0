// The models of the town's scenery. Each builds itself at the origin of a Site, its front towards +z.
#pragma once

#include "map/scenery/site.h"
#include "map/town/town_config.h"

namespace torvane {

// Builds every prop of the plan into the town's chunks.
void BuildProps(TownModel& town, const std::vector<TownProp>& props);
// Where the copies of a prop stand.
std::vector<Vec2> PlacesOf(const TownProp& prop);

namespace props {

void House(Site& s);
void Shop(Site& s, Vec3 size);
void Flats(Site& s, Vec3 size);
void Office(Site& s, Vec3 size);
void TownHall(Site& s);
void FuelStation(Site& s);
void Barn(Site& s);
void Shed(Site& s, Vec3 size);
void BeachHut(Site& s);
void Lighthouse(Site& s);

void Tree(Site& s, Vec3 at = Vec3(0));
void Pine(Site& s);
void Palm(Site& s, Vec3 at = Vec3(0));
void Bush(Site& s, Vec3 at = Vec3(0));
void Flowers(Site& s, Vec3 size, Vec3 at = Vec3(0));
void Rock(Site& s);
void Hill(Site& s, Vec3 size);
void Field(Site& s, Vec3 size);
void Pond(Site& s, Vec3 size);
void Island(Site& s, Vec3 size);

void Pitch(Site& s, Vec3 size);
void Fountain(Site& s, Vec3 at = Vec3(0));
void Bench(Site& s);
void Parasol(Site& s, Vec3 at = Vec3(0));
void Person(Site& s, Vec3 at = Vec3(0));
void Lamp(Site& s);
void Flag(Site& s, Vec3 at, std::uint32_t colour);
void ParkedCar(Site& s, Vec3 at = Vec3(0), float turn = 0);
void Containers(Site& s);
void Crane(Site& s);
void Pier(Site& s, Vec3 size);
void Boat(Site& s);
void TurbineTower(Site& s);
constexpr Vec3 kTurbineHub{0, 15, 1.2f};
MeshRef TurbineRotor();
// The posts and the frame around a picture of this size and place.
void BillboardFrame(Site& s);
constexpr Vec2 kBillboardSize{10, 5};
constexpr Vec3 kBillboardCentre{0, 5.2f, 0.3f};

}  // namespace props
}  // namespace torvane
