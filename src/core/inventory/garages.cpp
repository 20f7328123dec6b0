/*
 * Changes the garages in the player's profile and runs the countdown of their rentals. Renting and
 * adding a slot end in the changed callback, while unlocking calls it only if something was
 * opened. A routine takes one second at a time off the rentals, and CatchUpWithRentals makes up
 * for the time spent away.
 */
#include "core/inventory/garages.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

// Analytics hears of the first rentals only.
constexpr int kReportedRentals = 2;

}  // namespace

Garages& Garages::Instance() {
    return InventoryManager::Instance().garages;
}

Garages::Garages(PlayerProfile& profile, std::function<void()> changed)
    : profile(profile), changed(std::move(changed)) {}

bool Garages::HasEmptySlot(CarData::Style style) const {
    // The style must have a garage, as the pointer is used untested. A garage with as many cars as
    // slots, or more, has no room.
    return profile.GetCarsCountInGarage(style) < profile.GetGarageData(style)->slots;
}

void Garages::AddGarageSlot(GarageData& garage, const GarageSlotPurchaseInfo& info) {
    AddSaturating(garage.slots, 1);
    AnalyticsManager::Instance().LogSlotPurchase(info);
    changed();
}

void Garages::RentGarage(GarageData& garage) {
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Garage,
                                        GarageProgressParameters(GarageAction::Rent, garage.garageType));
    garage.RentThisGarage();
    AddSaturating(profile.garageRentals, 1);
    const int rentals = profile.garageRentals;
    if (rentals <= kReportedRentals) AnalyticsManager::Instance().LogXGarageRental(rentals);
    // The routine ends when it finds no rented garage, so it is started only after the garage has
    // been rented.
    StartRentalLoop();
    changed();
}

void Garages::UnlockAllGarages() {
    // The remote configuration asks at every start; a save is only due when it opens something.
    const bool opensAny = std::ranges::any_of(
        profile.garagesData, [](const GarageData& garage) { return !garage.isUnlocked || garage.isRented; });
    for (GarageData& garage : profile.garagesData) garage.UnlockThisGarage();
    if (opensAny) changed();
}

void Garages::CatchUpWithRentals() {
    for (GarageData& garage : profile.garagesData) {
        // The time is worked out first, so that the unlock state is refreshed against the current
        // one.
        garage.CalculateRemainingRentalTime();
        garage.RefreshUnlockState();
    }
}

void Garages::StartRentalLoop() {
    if (!rentalLoop.IsRunning()) rentalLoop = StartRoutine(CountDownRentals());
}

Routine Garages::CountDownRentals() {
    while (std::ranges::any_of(profile.garagesData, &GarageData::isRented)) {
        for (GarageData& garage : profile.garagesData) {
            const int left = garage.RentalTimeInSeconds();
            // A rental at 0 is left alone, so this never counts below zero. Each pass takes off
            // one second whatever the clock says, so a pause is not counted here.
            if (garage.isRented && left > 0) garage.SetRentalTimeInSeconds(left - 1);
        }
        co_await RealSeconds(1);
    }
}

}  // namespace torvane
