// The client in the shop. A shared record, saved with the profile.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

struct ClientData {
    static constexpr int kMaxOffers = 3;

    std::shared_ptr<ClientData> ShallowCopy() const { return std::make_shared<ClientData>(*this); }

    int id = 0;
    int budget = 0;
    CarPtr requestedCar;
    int refusals = 0;
    int spriteIndex = 0;
    std::vector<int> offeredPrices;  // By attempt.
    bool isUnique = false;           // A story client, who wants a unique car.
    bool isUniqueExpired = false;

    JSON_LENIENT_FIELDS(id, budget, requestedCar, refusals, spriteIndex, offeredPrices, isUnique, isUniqueExpired)
};

using ClientPtr = std::shared_ptr<ClientData>;

}  // namespace torvane
