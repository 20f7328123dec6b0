// The models of the buildings that can be tapped. Each fills one block, with the origin of its Site in the middle; the
// tall parts stand towards +x and -z, so that they do not hide the forecourt from the map.
#pragma once

#include "map/scenery/site.h"

namespace torvane::landmarks {

void Dealership(Site& s);
// The middle of the pylon's square face, which looks at the map camera and shows the player's logo.
constexpr Vec3 kDealershipLogo{-13.2f, 8, -9.6f};
constexpr float kDealershipLogoSize = 4.4f;

void Garage(Site& s);
// Where the player's cars stand, facing +z, in the order that they are filled.
std::vector<Vec3> GarageBays();

void CarMarket(Site& s);
void MarketingAgency(Site& s);
void Museum(Site& s);

}  // namespace torvane::landmarks
