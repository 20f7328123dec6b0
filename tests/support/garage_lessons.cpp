/*
 * Brings a game to the states the garage lessons need, by filling a garage in the starting profile
 * or by showing and hiding the purchase popup.
 */
#include "support/garage_lessons.h"

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "trading/purchase/car_purchase_popup.h"

namespace torvane {

void StartWithFullGarage(GameDriver& game, CarData::Style style, int slots,
                         const std::function<void(PlayerProfile&)>& edit) {
    game.StartReadyToPlay([&](PlayerProfile& profile) {
        GarageData& garage = *profile.GetGarageData(style);
        garage.slots = slots;
        for (int car = 0; car < garage.slots; ++car) {
            profile.AddCar(Utility::GetRandomCarOfStyle(style, /*canBeUnique=*/false));
        }
        // Runs last, so the caller's edit sees the filled garage and can change it.
        if (edit) edit(profile);
    });
}

void OpenGarageForThePaintingLesson(GameDriver& game) {
    // Needs at least one car in the profile, since front() of an empty list is undefined.
    CarPurchasePopup::Instance().Show(InventoryManager::Profile().cars.front());
    game.Wait(2);
    CarPurchasePopup::Instance().Hide();
    game.Tap("OK");
    game.Tap("Garage");
}

}  // namespace torvane
