// The player's garages: their slots, their rentals and the countdown of the rentals. Every change is saved at the end
// of the frame that makes it. Paying is the caller's. Owned by the inventory.
#pragma once

#include <functional>

#include "core/profile/player_profile.h"
#include "platform/runtime/owner.h"

namespace torvane {

struct GarageSlotPurchaseInfo;

class Garages : public Owner {
public:
    // The inventory's garages.
    static Garages& Instance();

    // `changed` is called after every change, for saving it.
    Garages(PlayerProfile& profile, std::function<void()> changed);

    // Whether the garage of the style has room for another car.
    bool HasEmptySlot(CarData::Style style) const;
    void AddGarageSlot(GarageData& garage, const GarageSlotPurchaseInfo& info);
    void RentGarage(GarageData& garage);
    void UnlockAllGarages();

    // Brings every rental up to date with the clock, after the load and after a pause.
    void CatchUpWithRentals();
    // Counts the rentals down while any garage is rented. Starting it while it runs does nothing.
    void StartRentalLoop();

private:
    Routine CountDownRentals();

    PlayerProfile& profile;
    std::function<void()> changed;
    Task rentalLoop;
};

}  // namespace torvane
