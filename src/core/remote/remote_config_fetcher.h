// Asks the remote-settings service for the configuration until it answers, and again when the player comes back to the
// game. What a reply means is its subscribers' business. Created in the first scene and kept for the whole run.
#pragma once

#include <string>

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class RemoteConfigFetcher : public Component, public Singleton<RemoteConfigFetcher> {
public:
    // Makes the first request as soon as the tracker knows the advertising identifier.
    void Init();
    bool IsInitialized() const { return isInitialized; }
    // Does nothing while a request is under way.
    void RefreshConfig();

    Event<const std::string&> replyReceived;

private:
    void OnApplicationPause(bool paused) override;
    Routine RefreshOnceTrackerIsReady();
    void OnReply(const std::string& text);
    void OnFailure(const std::string& error);

    bool isInitialized = false;
    bool refreshingConfig = false;
    int configRefreshTries = 0;
    std::int64_t startUnixSeconds = Time().UnixSeconds();
    Tween retry;
    // The wait before the next try, and why the last try failed.
    float retrySeconds = 0;
    std::string lastError;
};

}  // namespace torvane
