/*
 * Settles which saved game is played, then writes the profile and the market to the device and
 * passes the profile to the cloud. Signing in within the first scene asks for the cloud copy; the
 * answer arrives in OnCloudDataLoaded, which fills gameData and raises saveChosen. Later saves are
 * set off by pause, loss of focus, quitting or a direct call, and their local writes go through
 * Write, which raises saveFailed when one fails.
 */
#include "core/saving/cloud_save_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/inventory/profile_setup.h"
#include "core/profile/saved_documents.h"
#include "core/scene_names.h"
#include "platform/runtime/scene_tree.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

// From this level on, a player never repeats the tutorial on a new device.
constexpr int kLevelPastTutorial = 3;
constexpr const char* kCloudCopyKey = "CLOUD_INVENTORY";

bool IsInFirstScene() {
    return Scenes().ActiveScene() == kFirstScene;
}

// Ties go to the local copy.
bool CloudCopyWins(const PlayerProfile& cloud, const PlayerProfile& local) {
    if (cloud.totalCashSpent > local.totalCashSpent) return true;
    const auto cloudTime = DateTime::FromBinaryText(cloud.lastSaveTimeBinary);
    const auto localTime = DateTime::FromBinaryText(local.lastSaveTimeBinary);
    // If either time cannot be read there is nothing to compare, and the local copy stays.
    return cloudTime && localTime && *cloudTime > *localTime;
}

// Whether the cloud copy is played rather than the local one.
bool ChooseCloudCopy(const std::string& cloudText, const std::string& localText) {
    const auto cloud = ReadOrKeep<PlayerProfile>(kCloudCopyKey, cloudText);
    if (!cloud) return false;

    const auto local = ReadOrKeep<PlayerProfile>(kProfileKey, localText);
    // The level of either copy is enough, even of the one not played: a cloud copy at level 3
    // beside a local one at level 1 sets the flag, whichever wins below.
    if (cloud->VisibleLevel() >= kLevelPastTutorial || (local && local->VisibleLevel() >= kLevelPastTutorial)) {
        LocalStore::Instance().SetInt(kTutorialCompletedKey, 1);
    }
    return !local || CloudCopyWins(*cloud, *local);
}

}  // namespace

void CloudSaveManager::Awake() {
    auctionsData = LocalStore::Instance().GetString(kMarketKey);
}

void CloudSaveManager::OnUserAuthenticated() {
    if (!IsInFirstScene() || hasChosen) return;
    cloudLoadStarted.Raise();
    Hooks<CloudHooks>().LoadCloudData();
}

void CloudSaveManager::OnCloudDataLoaded(const std::string& jsonString) {
    // A second answer is dropped, so the choice cannot change under a game that has begun.
    if (std::exchange(hasChosen, true)) return;
    const std::string localText = LocalStore::Instance().GetString(kProfileKey);
    isCloudCopyChosen = ChooseCloudCopy(jsonString, localText);
    gameData = isCloudCopyChosen ? jsonString : localText;
    saveChosen.Raise();
}

bool CloudSaveManager::SaveData() {
    if (!IsTutorialCompleted()) return false;
    const bool isProfileSaved = SavePlayerProfile(false);
    // The market is named first so that it is written even when the profile failed; the other way
    // round, && would skip it.
    return SaveMarketData() && isProfileSaved;
}

bool CloudSaveManager::SavePlayerProfile(bool forceCloudSave) {
    PlayerProfile* profile = InventoryManager::FindProfile();
    if (!profile) return false;
    InventoryManager::Instance().OnProfileSaved();
    // Stamped before the text is made, so that a document made from this profile carries the time
    // that CloudCopyWins compares at a later start.
    profile->lastSaveTimeBinary = DateTime::Now().ToBinaryText();
    const std::string text = GameDataToString();
    const bool isWritten = Write(kProfileKey, text);
    // Sent even if the local write failed; the result tells only of the local one.
    Hooks<CloudHooks>().SavePlayerDataToCloud(text, forceCloudSave, /*isCheat=*/false);
    return isWritten;
}

bool CloudSaveManager::SaveMarketData() {
    if (!InventoryManager::FindProfile()) return false;
    return Write(kMarketKey, ToJson(InventoryManager::Instance().marketData));
}

std::string CloudSaveManager::GameDataToString() const {
    if (InventoryManager::FindProfile() && IsTutorialCompleted()) return InventoryManager::Instance().ProfileDocument();
    AnalyticsManager::Instance().LogCustomEvent("warning", "CloudSaveManager - creating PlayerProfile without cars");
    return ToJson(CreateNewPlayerProfile());
}

bool CloudSaveManager::Write(const char* key, const std::string& text) {
    const bool isWritten = WriteDocument(key, text);
    if (!isWritten) saveFailed.Raise();
    return isWritten;
}

void CloudSaveManager::OnApplicationPause(bool paused) {
    // The first scene is left out, as the copy to play is still being chosen there.
    if (paused && !IsInFirstScene()) SaveData();
}

void CloudSaveManager::OnApplicationFocus(bool focused) {
    if (!focused && !IsInFirstScene()) SaveData();
}

void CloudSaveManager::OnApplicationQuit() {
    SaveData();
}

}  // namespace torvane
