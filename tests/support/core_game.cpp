/*
 * Sets up the game's state through the local store instead of handing objects to the managers. The
 * constructor writes an edited profile as JSON, then Reload() builds a fresh node of managers that
 * load it. SavedProfile() reads the same key back, so it shows what was written, not what is only
 * in memory.
 */
#include "support/core_game.h"

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/inventory/profile_setup.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/remote_config_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "core/stats/player_stats.h"
#include "platform/storage/local_store.h"

namespace torvane {

PlayerProfile ReadyToPlayProfile() {
    PlayerProfile profile = CreateNewPlayerProfile();
    profile.didReceiveRewardForUpdate264 = true;
    return profile;
}

CarPtr MakeCar(std::string_view carName, int paidValue) {
    CarPtr car = Utility::GetCarByName(carName);
    car->engine = CarData::Engine::TFSI;
    car->transmission = CarData::Transmission::RWD;
    car->colorKey = car->GetCarType().availableColors.front().name;
    // Moves the year on by as much as the age drops, so their sum holds: 2020 at age 4 becomes
    // 2023 at age 1.
    car->yearOfProduction += car->age - 1;
    car->age = 1;
    car->mileage = 0;
    car->paidValue = paidValue;
    return car;
}

CoreGame::CoreGame(const ProfileEdit& edit, const OutsideServicesOptions& services) {
    InstallOutsideServices(services);
    reports.emplace();
    Scenes().Kept().Add<AnalyticsManager>();
    PlayerProfile profile = ReadyToPlayProfile();
    if (edit) edit(profile);
    LocalStore::Instance().SetInt(kTutorialCompletedKey, 1);
    Reload(ToJson(profile));
}

// Replaces the node behind Root(), so references taken from it earlier must not be used
// afterwards.
void CoreGame::Reload() {
    // Skipped on the first load, when there are no managers to destroy.
    if (managers) {
        managers->Destroy();
        runtime.RunFrame(0);
    }
    managers = &Scenes().Kept().Add<Node>();
    managers->Add<CloudSaveManager>().OnCloudDataLoaded("");
    managers->Add<RemoteConfigFetcher>();
    managers->Add<RemoteConfigManager>();
    managers->Add<PlayerStats>();
    managers->Add<InventoryManager>().Initialize();
}

void CoreGame::Reload(std::string_view profileText) {
    LocalStore::Instance().SetString(kProfileKey, profileText);
    Reload();
}

void CoreGame::Away(double seconds) {
    runtime.SetPaused(true);
    // The calendar moves while the game is paused, so resuming meets the later date.
    runtime.clock.SkipCalendar(seconds);
    runtime.SetPaused(false);
}

PlayerProfile CoreGame::SavedProfile() {
    return ReadProfile(LocalStore::Instance().GetString(kProfileKey)).value();
}

}  // namespace torvane
