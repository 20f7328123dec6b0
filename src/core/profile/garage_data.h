// The garage for one car style: locked, owned, or rented for a time. The profile owns one for each style. A rental
// whose time is up lasts until the garage's last car has been sold.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

struct GarageData {
    // Neither charges anything. Rent through Garages::RentGarage, which also starts the countdown.
    void RentThisGarage();
    void UnlockThisGarage();

    int RentalTimeInSeconds() const { return rentalTimeInSeconds; }
    void SetRentalTimeInSeconds(int seconds);
    // Catches up with the calendar, without raising events.
    void CalculateRemainingRentalTime();
    // Ends a rental that is both out of time and empty.
    void RefreshUnlockState();
    // The number of the slot that a purchase would add; it stops at the largest int.
    int NextSlotNumber() const;

    void Fields(JsonArchive& json);

    CarData::Style garageType = CarData::Style::Truck;
    CarData::Style garageRequiredToUnlock = CarData::Style::Truck;
    bool isUnlocked = false;
    int slots = 0;
    std::string unlockDateBinary;  // The start of the rental.
    bool isRented = false;
    int rentDuration = 2;  // Minutes.

    Event<int> RentalTimeUpdated;
    Event<> RentalIsOver;
    Event<> Unlocked;
    Event<> Rented;

private:
    int rentalTimeInSeconds = 0;
};

}  // namespace torvane
