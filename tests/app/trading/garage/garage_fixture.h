// A game that stands in the garage view with some cars.
#pragma once

#include <gmock/gmock.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "support/installation.h"

namespace torvane {

// The tests edit the profile only through Start, before play begins, or directly through Profile()
// afterwards.
class GarageFixture : public testing::Test {
protected:
    using Style = CarData::Style;

    // Makes every test on this fixture fail if the game reported an error, even when its own
    // checks pass.
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    void Start(int trucks, const std::function<void(PlayerProfile&)>& edit = {}) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.softCurrency = 50'000;
            profile.premiumCurrency = 100;
            for (int i = 0; i < trucks; ++i) profile.AddCar(Utility::GetRandomCarOfStyle(Style::Truck, false));
            // Runs last, so a test can override the cash, the gems and the cars set above.
            if (edit) edit(profile);
        });
    }
    void OpenGarage() {
        game.Tap("Garage");
        game.Wait(0.5);
    }
    // Counts only texts that match as a whole, not those that merely contain the words.
    long CountText(const std::string& text) { return std::ranges::count(game.Screen().texts, text); }
    static PlayerProfile& Profile() { return InventoryManager::Profile(); }

    GameDriver game;
};

}  // namespace torvane
