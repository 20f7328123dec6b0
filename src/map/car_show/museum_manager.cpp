/*
 * Works out availability and reward on demand from the unlocked names, which live in the player's
 * profile. A countdown routine starts with the component and again with a show, and tells its
 * listeners about once a second that the time has changed. Claiming pays the stored reward into
 * the wallet and saves the profile.
 */
#include "map/car_show/museum_manager.h"

#include "core/inventory/inventory_manager.h"
#include "core/utility/list_extensions.h"
#include "platform/json/config.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

MuseumManager::MuseumManager() : classicCarsConfig(Config<ClassicCarsConfig>()) {}

void MuseumManager::Start() {
    InventoryManager::Profile().carShowData.CarShowStart.Subscribe(*this, [this] { StartCountDown(); });
    StartCountDown();
}

std::vector<std::string>& MuseumManager::UnlockedClassicCars() {
    return InventoryManager::Profile().unlockedClassicCars;
}

bool MuseumManager::IsUnlocked(const std::string& carName) {
    return std::ranges::count(UnlockedClassicCars(), carName) > 0;
}

// The name is stored before the events go out, so listeners that ask again already see the car. A
// duplicate is logged and changes nothing.
void MuseumManager::UnlockCar(const std::string& carToUnlock) const {
    if (IsUnlocked(carToUnlock)) return LogError("Car already unlocked!");
    UnlockedClassicCars().push_back(carToUnlock);
    AddSaturating(InventoryManager::Profile().lastSessionInfo.classicCarsFound, 1);
    NewClassicCarUnlocked.Raise();
    if (IsCarShowAvailable()) CarShowIsAvailable.Raise();
}

bool MuseumManager::IsAnyClassicCarLocked() const {
    return !std::ranges::all_of(classicCarsConfig.classicCarDatas, IsUnlocked, &ClassicCarData::carName);
}

std::optional<ClassicCarData> MuseumManager::GetRandomLockedClassicCarExcluding(
    const std::vector<std::string>& excludedCars) const {
    // Filters a copy, so the config keeps its order. When no car is left the result is nullopt,
    // which also keeps front() off an empty list.
    std::vector<ClassicCarData> candidates = classicCarsConfig.classicCarDatas;
    std::erase_if(candidates, [&](const ClassicCarData& car) {
        return IsUnlocked(car.carName) || std::ranges::count(excludedCars, car.carName) > 0;
    });
    if (candidates.empty()) return std::nullopt;
    return ListExtensions::Shuffle(std::move(candidates)).front();
}

bool MuseumManager::IsCarShowAvailable() {
    const PlayerProfile& profile = InventoryManager::Profile();
    return profile.unlockedClassicCars.size() >= 2 && !profile.carShowData.isActive && profile.carShowIntroduced;
}

int MuseumManager::GetCarShowReward() {
    // One gem per unlocked car and never less than one: 0 or 1 cars give 1, 5 give 5.
    return std::max(1, static_cast<int>(UnlockedClassicCars().size()));
}

bool MuseumManager::ClaimCarShowReward() {
    CarShowData& show = InventoryManager::Profile().carShowData;
    if (show.isActive || show.isRewardClaimed) return false;
    show.ClaimReward();
    Wallet::Instance().AddPremiumCurrencyAfter(0.5f, show.reward);
    AudioManager::Play("reward");
    InventoryManager::SaveProfile();
    return true;
}

void MuseumManager::StartCountDown() {
    // Two loops would tick twice a second. A loop still in its last wait needs no restart: it
    // reads isActive after the wait and carries on with the new show.
    if (!isCountingDown) StartRoutine(CountDown());
}

Routine MuseumManager::CountDown() {
    CarShowData& show = InventoryManager::Profile().carShowData;
    isCountingDown = true;
    // The body runs once even with no show active, so the time is brought up to date at startup.
    // Listeners are told after the recalculation and read the new value.
    do {
        show.CalculateRemainingCampaignTime();
        countDownChanged.Raise();
        co_await RealSeconds(1);
    } while (show.isActive);
    isCountingDown = false;
}

}  // namespace torvane
