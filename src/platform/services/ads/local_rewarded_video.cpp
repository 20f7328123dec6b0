/*
 * Plays a rewarded video as a timed test sheet. Whether one can be shown follows from four flags;
 * whatever changes a flag then calls RefreshAvailability, which tells listeners of a change. The
 * reward is raised only when the sheet is accepted.
 */
#include "platform/services/ads/local_rewarded_video.h"

#include "platform/runtime/log.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {
namespace {

constexpr float kVideoSeconds = 5;
constexpr size_t kKeyLength = 8;

}  // namespace

void LocalRewardedVideo::Initialize(const std::string& applicationKey) {
    hasValidKey = applicationKey.size() == kKeyLength &&
                  applicationKey.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    After(0, [this] { RefreshAvailability(); });
}

void LocalRewardedVideo::ValidateIntegration() const {
    if (hasValidKey) return LogInfo("Rewarded videos are set up");
    LogWarning("Rewarded videos are off: their key must be {} hexadecimal characters", kKeyLength);
}

void LocalRewardedVideo::ShowRewardedVideo(const std::string& placement) {
    if (!isAvailable) return;
    LogInfo("Showing a video at {}", placement);
    isShowing = true;
    // From here until the sheet is answered a video counts as unavailable, so a second call
    // returns at the check above.
    RefreshAvailability();
    ShowTestSheet(*this,
                  {.title = "Rewarded video",
                   .picture = "icons/video",
                   .text = "This test stands in for an advertisement. Stay to its end for the reward.",
                   .accept = "Collect reward",
                   .decline = "Close",
                   .acceptAfterSeconds = kVideoSeconds},
                  [this](const TestSheetAnswer& answer) {
                      isShowing = false;
                      // Availability is restored before the reward is raised, so a listener that
                      // asks for another video at once is not turned away by the one just ended.
                      RefreshAvailability();
                      if (answer.accepted) rewardEarned.Raise();
                  });
}

void LocalRewardedVideo::SetPaused(bool value) {
    paused = value;
    RefreshAvailability();
}

void LocalRewardedVideo::SetHasVideos(bool value) {
    hasVideos = value;
    RefreshAvailability();
}

void LocalRewardedVideo::RefreshAvailability() {
    const bool available = hasValidKey && hasVideos && !isShowing && !paused;
    // The exchange stores the new value and yields the old one, so listeners hear of changes only:
    // pausing twice raises false once at most.
    if (std::exchange(isAvailable, available) != available) availabilityChanged.Raise(available);
}

}  // namespace torvane
