/*
 * Switches a garage between locked, rented and unlocked for good. Each new rental time passes
 * through SetRentalTimeInSeconds, which also checks whether the rental is over.
 */
#include "core/profile/garage_data.h"

#include "core/economy/economy_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/saturating.h"

namespace torvane {

void GarageData::RentThisGarage() {
    isUnlocked = true;
    isRented = true;
    unlockDateBinary = DateTime::Now().ToBinaryText();
    // Copied in minutes and saved, so a running rental keeps its length if the configured one
    // changes.
    rentDuration = EconomyManager::Data().garageRentTimeInMinutes;
    SetRentalTimeInSeconds(rentDuration * 60);
    Rented.Raise();
}

void GarageData::UnlockThisGarage() {
    isUnlocked = true;
    // Without the rented mark, RefreshUnlockState never locks the garage again.
    isRented = false;
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Garage,
                                        GarageProgressParameters(GarageAction::Unlock, garageType));
    Unlocked.Raise();
}

void GarageData::SetRentalTimeInSeconds(int seconds) {
    rentalTimeInSeconds = seconds;
    RentalTimeUpdated.Raise(seconds);
    RefreshUnlockState();
}

int GarageData::NextSlotNumber() const {
    return SaturateToInt(std::int64_t{slots} + 1);
}

// Only updates the number: it raises no event and locks nothing. The product is taken in 64 bits
// because a large stored duration could overflow an int.
void GarageData::CalculateRemainingRentalTime() {
    if (isRented) rentalTimeInSeconds = SecondsLeft(unlockDateBinary, std::int64_t{rentDuration} * 60).value_or(0);
}

void GarageData::RefreshUnlockState() {
    if (!isRented || rentalTimeInSeconds > 0) return;
    // An overdue garage stays open while it holds cars, and locks at the first refresh that finds
    // it empty.
    if (InventoryManager::Profile().GetCarsCountInGarage(garageType) > 0) return;
    isUnlocked = false;
    isRented = false;
    RentalIsOver.Raise();
}

// The seconds left are not stored, since they follow from the unlock date and the duration.
void GarageData::Fields(JsonArchive& json) {
    JSON_LENIENT_EACH(json, garageType, garageRequiredToUnlock, isUnlocked, slots, unlockDateBinary, isRented,
                      rentDuration)
}

}  // namespace torvane
