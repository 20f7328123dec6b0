// The stand-in of rewarded videos: a test sheet that pays after five seconds and can be closed sooner for nothing. The
// game owns it as a service.
#pragma once

#include "platform/services/ads/rewarded_video_service.h"

namespace torvane {

class LocalRewardedVideo : public RewardedVideoService, private Owner {
public:
    void Initialize(const std::string& applicationKey) override;
    void ValidateIntegration() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void SetPaused(bool value) override;

    // False plays an ad network that has nothing to show.
    void SetHasVideos(bool value);

private:
    void RefreshAvailability();

    bool hasValidKey = false, hasVideos = true, isShowing = false, paused = false, isAvailable = false;
};

}  // namespace torvane
