// The order in which the market window lists offers, and who stands next to whom.
#pragma once

#include "core/profile/advertisement_data.h"

namespace torvane {

using Advertisements = std::vector<AdvertisementPtr>;

// By car style, or by price.
enum class SortState { Default, Ascending, Descending };

// Special offers come first in every order. Throws std::out_of_range for an unknown state.
void SortOffers(Advertisements& offers, SortState sortState);
// The cars parked beside the offer at that position: two before it and two after.
std::vector<CarPtr> NeighbourCars(const Advertisements& offers, int position);

}  // namespace torvane
