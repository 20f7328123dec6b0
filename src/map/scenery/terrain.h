// The ground that the town stands on: streets with their markings and lamps, the land around them, quay, beach and sea.
#pragma once

#include "map/scenery/site.h"
#include "map/town/town_config.h"

namespace torvane {

constexpr float kRoadHalfWidth = 3.9f;
constexpr float kPavementWidth = 1.7f;

// The large, plain faces go into `ground`; the detail goes into the town's chunks.
void BuildStreets(TownModel& town, MeshBuilder& ground, const TownConfig& plan);
void BuildCoast(TownModel& town, MeshBuilder& ground, const TownConfig& plan);
// The surf and the wave crests, which move as one.
MeshRef BuildWaves(const TownConfig& plan);

}  // namespace torvane
