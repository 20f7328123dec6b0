/*
 * Orders the market's offers by a key computed for each one, and finds the cars to show next to a
 * given offer.
 */
#include "trading/market/offer_order.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {
namespace {

int SortKey(const AdvertisementData& offer, SortState sortState) {
    switch (sortState) {
        case SortState::Default:
            return static_cast<int>(offer.carData->style);
        case SortState::Ascending:
            return offer.price;
        case SortState::Descending:
            // The sort always runs upwards, so negating the price puts the dearest offer first.
            return -offer.price;
    }
    throw std::out_of_range("sortState");
}

}  // namespace

void SortOffers(Advertisements& offers, SortState sortState) {
    // Stable, so that sorting again never shuffles the cards under the player's finger.
    std::ranges::stable_sort(offers, {}, [sortState](const AdvertisementPtr& offer) {
        // Pairs compare their first part first, and false sorts before true, so a priority above 0
        // wins whatever the second key says.
        return std::pair(offer->priority <= 0, SortKey(*offer, sortState));
    });
}

std::vector<CarPtr> NeighbourCars(const Advertisements& offers, int position) {
    const int count = static_cast<int>(offers.size());
    std::vector<CarPtr> cars;
    for (const int step : {-2, -1, 1, 2}) {
        int index = position + step;
        if (index < 0) {
            index = count - 2;
        } else if (index >= count) {
            index = step - 1;
        }
        // In a list of one, count - 2 is -1, and this check drops it.
        if (index >= 0 && index < count) cars.push_back(offers[index]->carData);
    }
    return cars;
}

}  // namespace torvane
