// Chooses between the cloud copy and the local copy of the saved game at the start, and saves from then on. Created in
// the first scene and kept for the whole run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"
#include "platform/storage/local_store.h"

namespace torvane {

// The backend client's side of saving.
class CloudHooks {
public:
    virtual ~CloudHooks() = default;
    // Is answered through CloudSaveManager::OnCloudDataLoaded.
    virtual void LoadCloudData() {}
    virtual void SavePlayerDataToCloud(const std::optional<std::string>& /*jsonString*/, bool /*forceSave*/,
                                       bool /*isCheat*/) {}
};

// Something about the saved game that the player must be told at the start.
struct SaveNotice {
    enum class Kind {
        DamagedStore,         // The store's file was damaged, kept aside and begun anew.
        EmptyStore,           // The store's file held nothing at all.
        UnreadableProfile,    // The profile was no profile, was kept aside and begun anew.
        UnreadableParts,      // The market or the trade history was, and began anew.
        DamagedDeviceRecord,  // The device's own record was damaged, so it signed in as a new device.
        ChangesWritten,       // What the last run could not write at its close has been written now.
        ChangesLeftOut,       // What it could not write has not been, as it was damaged or is outdated.
    };
    Kind kind;
    // For a store that was begun anew: whether the game plays the copy saved online.
    bool isCloudCopyPlayed = false;
    bool isMarketLost = false;
    bool isHistoryLost = false;
    std::filesystem::path keptFile;  // Where a damaged file was moved; empty when there is none.
};

class CloudSaveManager : public Component, public Singleton<CloudSaveManager> {
public:
    void OnUserAuthenticated();
    // The empty text means that there is no cloud copy to be had.
    void OnCloudDataLoaded(const std::string& jsonString);

    // Each answers whether what it had to save is on disk.
    // The profile and the market, once the tutorial has been completed.
    bool SaveData();
    // Until the tutorial has been completed, this writes a new player's profile in place of the current one.
    bool SavePlayerProfile(bool forceCloudSave);
    bool SaveMarketData();
    // Writes all that `changes` saves, or none of it, for a grant and its receipt.
    bool SaveTogether(const std::function<void()>& changes);

    // What became of the saved game at the start, once the game's documents have been read; the worst first.
    std::vector<SaveNotice> StartNotices() const;

    std::string GameDataToString() const;

    // The documents that the inventory loads.
    std::string gameData;
    std::string auctionsData;
    bool isCloudCopyChosen = false;  // For gameData.

    Event<> cloudLoadStarted;
    Event<> saveChosen;  // Once.
    // Once per failed save, with its cause.
    Event<LocalStore::WriteProblem> saveFailed;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool Write(const char* key, const std::string& text);
    void ReportIfFailed(bool isWritten);

    bool hasChosen = false;
};

}  // namespace torvane
