/*
 * Runs a once-a-second countdown for the campaign in the profile and tells listeners about time
 * left and billboards. It begins at scene start if a campaign is active, or on a purchase.
 */
#include "trading/advertising/advertising_manager.h"

#include "core/inventory/inventory_manager.h"

namespace torvane {

void AdvertisingManager::Start() {
    CampaignData& campaign = InventoryManager::Profile().campaignData;
    campaign.Purchased.Subscribe(*this, [this](CampaignData&) { StartCountdown(); });
    if (campaign.isActive) {
        StartCountdown();
    } else {
        billboardsSwitched.Raise(false);
    }
}

void AdvertisingManager::StartCountdown() {
    // A purchase during a running campaign must not start a second loop; the existing one picks up
    // the changed data.
    if (!isCountingDown) StartRoutine(CountDown());
    billboardsSwitched.Raise(true);
}

Routine AdvertisingManager::CountDown() {
    CampaignData& campaign = InventoryManager::Profile().campaignData;
    isCountingDown = true;
    do {
        campaign.CalculateRemainingCampaignTime();
        countDownChanged.Raise(campaign);
        // The check comes after the wait, so a campaign bought within this last second keeps the
        // same loop going.
        co_await RealSeconds(1);
    } while (campaign.isActive);
    isCountingDown = false;
    billboardsSwitched.Raise(false);
}

}  // namespace torvane
