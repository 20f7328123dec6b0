// The player's collection of classic cars, and the countdown of the car show. The main scene owns it.
#pragma once

#include "map/car_show/classic_cars_config.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class MuseumManager : public Component, public Singleton<MuseumManager> {
public:
    MuseumManager();

    // Their names, in the order of unlocking.
    static std::vector<std::string>& UnlockedClassicCars();
    static bool IsUnlocked(const std::string& carName);
    // Does not save.
    void UnlockCar(const std::string& carToUnlock) const;
    bool IsAnyClassicCarLocked() const;
    std::optional<ClassicCarData> GetRandomLockedClassicCar() const { return GetRandomLockedClassicCarExcluding({}); }
    std::optional<ClassicCarData> GetRandomLockedClassicCarExcluding(
        const std::vector<std::string>& excludedCars) const;

    // Also while the last show's reward waits to be claimed.
    static bool IsCarShowAvailable();
    // In gems, for a show that would start now.
    static int GetCarShowReward();
    // Pays out a finished show. False when there is nothing to claim.
    static bool ClaimCarShowReward();

    const ClassicCarsConfig& classicCarsConfig;

    Event<> countDownChanged;
    Event<> NewClassicCarUnlocked;
    Event<> CarShowIsAvailable;

private:
    void Start() override;
    void StartCountDown();
    Routine CountDown();

    bool isCountingDown = false;
};

}  // namespace torvane
