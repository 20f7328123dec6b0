// The advertising campaign that brings clients faster. It runs by the calendar. The profile owns it.
#pragma once

#include "platform/json/json.h"
#include "platform/runtime/event.h"

namespace torvane {

struct CampaignData {
    // Starts a campaign, or makes the running one longer.
    void PurchaseCampaign(int campaignsDurationInSeconds);
    // Updates timeLeftInSeconds, and ends a campaign whose time has passed.
    void CalculateRemainingCampaignTime();

    bool isActive = false;
    std::string purchaseDateBinary;
    int durationInSeconds = 0;  // Counted from the first purchase.
    int timeLeftInSeconds = 0;

    Event<CampaignData&> Purchased;
    Event<CampaignData&> CampaignIsOver;

    JSON_LENIENT_FIELDS(isActive, purchaseDateBinary, durationInSeconds, timeLeftInSeconds)
};

}  // namespace torvane
