// Shows rewarded videos, and grants, counts and reports what they earn. Owned by the main scene.
#pragma once

#include "core/hooks/purchase_hooks.h"
#include "platform/widgets/widget.h"

namespace torvane {

class AdsManager : public Component, public Singleton<AdsManager>, public RewardedAdHooks {
public:
    using RewardType = AdRewardType;

    // Does nothing when no video is available. A reward is always that of the last request.
    void ShowRewardedAd(RewardType type, int refundAmount) override;

    // The shop's free-gems tile.
    Handle<Widget> freeGemsOrigin;

    // With the number of such videos ever watched.
    Event<int> rewardedAdGemPackWatched;
    Event<int> refundGranted;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void HandleUserEarnedReward();
    void CountCompletion() const;
    void GrantReward();

    bool rewardedVideoAvailability = false;
    RewardType rewardType = RewardType::ClientSpeedUp;
    int amountToRefund = 0;
};

}  // namespace torvane
