// Counts the profile's advertising campaign down, and has the town's billboards lit while it runs. Owned by the main
// scene.
#pragma once

#include "core/profile/campaign_data.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class AdvertisingManager : public Component, public Singleton<AdvertisingManager> {
public:
    // Every second of a campaign, and once more with no time left when it is over.
    Event<const CampaignData&> countDownChanged;
    // Raised when the scene starts too.
    Event<bool> billboardsSwitched;

private:
    void Start() override;
    void StartCountdown();
    Routine CountDown();

    bool isCountingDown = false;
};

}  // namespace torvane
