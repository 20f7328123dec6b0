/*
 * Holds a fixed table of named actions and hands it out as a read-only span. Each entry pairs a
 * button name with a plain function that changes the profile, wallet, museum, auctions or local
 * store through their singletons. The two entries that end the game both start with WipeLocalStore
 * and finish by requesting a quit.
 */
#include "services/debug/developer_options.h"

#include "career/challenges/missions_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/stats/player_stats.h"
#include "map/car_show/museum_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/saturating.h"
#include "platform/storage/local_store.h"
#include "services/backend/play_fab_manager.h"
#include "trading/market/auctions_manager.h"

namespace torvane {
namespace {

constexpr int kElapsedWithOneMinuteLeft = 540;
constexpr float kUploadPatienceSeconds = 5;

// The sum saturates and is then held at zero or above, so LevelMinus at level 0 computes -1 and
// stores 0. The level is written before the event and the mission calls, so that these run against
// the new value.
void ChangeLevel(int change) {
    PlayerProfile& profile = InventoryManager::Profile();
    profile.level = std::max(SaturatingSum(profile.level, change), 0);
    profile.TriggerLevelUpEvent();
    MissionsManager::Instance().CreateEmptyChallengeStatuses();
    MissionsManager::Instance().InvokeMissionUpdated();
}

void AddClassicCar() {
    MuseumManager& museum = MuseumManager::Instance();
    // With no locked classic car left, the option does nothing.
    if (const auto car = museum.GetRandomLockedClassicCar()) museum.UnlockCar(car->carName);
}

void ClearCashAndGems() {
    InventoryManager::Profile().softCurrency = 0;
    InventoryManager::Profile().premiumCurrency = 0;
    Wallet::Instance().AddSoftCurrency(0);
    Wallet::Instance().AddPremiumCurrency(0);
}

void WipeLocalStore() {
    LocalStore::Instance().DeleteAll();
    // The log would otherwise write itself back as the game quits.
    PlayerStats::Instance().data = {};
}

void ClearLocalStore() {
    LogDebug("Clearing the local store");
    WipeLocalStore();
    Runtime::Current().RequestQuit();
}

// Wipes the device first, then drops the profile in memory, then sends an empty save to the cloud.
// Logged in, the upload gets 5 seconds before the quit is requested; logged out, the delay is 0.
void ResetProgress() {
    WipeLocalStore();
    InventoryManager::Instance().DropProfile();
    PlayFabManager& backend = PlayFabManager::Instance();
    backend.SavePlayerDataToCloud(std::nullopt, /*forceSave=*/true, /*isCheat=*/true);
    // A finished upload quits by itself. Without one, there is still no profile left to play with.
    backend.After(backend.IsLoggedIn() ? kUploadPatienceSeconds : 0, [] { Runtime::Current().RequestQuit(); });
}

// The order here is the order of the buttons. An entry without a third value keeps endsTheGame
// false, and the panel then stays open after running it.
constexpr DeveloperOption kOptions[] = {
    {"LevelPlus", [] { ChangeLevel(1); }},
    {"LevelMinus", [] { ChangeLevel(-1); }},
    {"Add10Gems", [] { Wallet::Instance().AddPremiumCurrency(10); }},
    {"Add100Gems", [] { Wallet::Instance().AddPremiumCurrency(100); }},
    {"Add10KCash", [] { Wallet::Instance().AddSoftCurrency(10'000); }},
    {"Add100KCash", [] { Wallet::Instance().AddSoftCurrency(100'000); }},
    {"ClearCashAndGems", ClearCashAndGems},
    {"AddClassicCar", AddClassicCar},
    {"SetAuctionsTime1Minute", [] { AuctionsManager::Instance().SetElapsedTime(kElapsedWithOneMinuteLeft); }},
    {"SendTestCrashEvent", [] { LogError("test exception please ignore"); }},
    {"ClearLocalStore", ClearLocalStore, true},
    {"ResetProgress", ResetProgress, true},
};

}  // namespace

std::span<const DeveloperOption> DeveloperOptions() {
    return kOptions;
}

}  // namespace torvane
