// Chooses between the cloud copy and the local copy of the saved game at the start, and saves from then on. Created in
// the first scene and kept for the whole run.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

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

    std::string GameDataToString() const;

    // The documents that the inventory loads.
    std::string gameData;
    std::string auctionsData;
    bool isCloudCopyChosen = false;  // For gameData.

    Event<> cloudLoadStarted;
    Event<> saveChosen;  // Once.
    Event<> saveFailed;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool Write(const char* key, const std::string& text);

    bool hasChosen = false;
};

}  // namespace torvane
