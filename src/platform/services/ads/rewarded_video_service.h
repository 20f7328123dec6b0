// The mediation service of rewarded videos. The game owns one as a service.
#pragma once

#include <string>

#include "platform/runtime/event.h"

namespace torvane {

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // Starts loading the first video.
    virtual void Initialize(const std::string& applicationKey) = 0;
    // Writes to the log whether the service is set up properly.
    virtual void ValidateIntegration() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void SetPaused(bool paused) = 0;

    Event<bool> availabilityChanged;
    // Not raised for a video that was closed early.
    Event<> rewardEarned;
};

}  // namespace torvane
