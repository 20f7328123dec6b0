#include "core/remote/remote_config_fetcher.h"

#include <algorithm>

#include "core/remote/dynamic_params.h"
#include "platform/runtime/log.h"
#include "platform/services/reporting/tracker.h"

namespace torvane {
namespace {

constexpr float kRetrySeconds = 5;
// A reply that fails the same way again (a server that sends more than we read, one that is down) is asked for less
// and less often, so an outage does not cost the player's data and battery; any other failure is retried soon.
constexpr float kLongestRetrySeconds = 320;
constexpr int kFreshForSeconds = 60;

}  // namespace

void RemoteConfigFetcher::Init() {
    isInitialized = true;
    StartRoutine(RefreshOnceTrackerIsReady());
}

Routine RemoteConfigFetcher::RefreshOnceTrackerIsReady() {
    co_await Until([] { return !Service<Tracker>().AdvertisingId().empty(); });
    RefreshConfig();
}

void RemoteConfigFetcher::RefreshConfig() {
    if (refreshingConfig) return;
    // Otherwise every resume during an outage would add another chain of retries.
    retry.Kill();
    refreshingConfig = true;
    ++configRefreshTries;
    Service<Tracker>().FetchSettings(
        *this, "config", ToJson(DynamicParams::OfThisInstallation()),
        [this](const std::string& text) { OnReply(text); }, [this](const std::string& error) { OnFailure(error); });
}

void RemoteConfigFetcher::OnReply(const std::string& text) {
    refreshingConfig = false;
    lastError.clear();
    retrySeconds = kRetrySeconds;
    if (configRefreshTries > 1)
        Service<Tracker>().SendTag("IS-get-config-failed", std::to_string(configRefreshTries), "");
    replyReceived.Raise(text);
}

void RemoteConfigFetcher::OnFailure(const std::string& error) {
    LogInfo("The remote configuration has not arrived: {}", error);
    refreshingConfig = false;
    retrySeconds =
        error == lastError ? std::clamp(retrySeconds * 2, kRetrySeconds, kLongestRetrySeconds) : kRetrySeconds;
    lastError = error;
    retry = After(retrySeconds, [this] { RefreshConfig(); });
}

// By the calendar, since the runtime's own time stands still during a pause. Before Init there is no game for a reply
// to change.
void RemoteConfigFetcher::OnApplicationPause(bool paused) {
    if (paused || !isInitialized || refreshingConfig) return;
    if (Time().UnixSeconds() - startUnixSeconds <= kFreshForSeconds) return;
    configRefreshTries = 0;
    RefreshConfig();
}

}  // namespace torvane
