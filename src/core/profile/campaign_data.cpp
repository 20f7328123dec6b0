/*
 * Keeps a campaign as a start date and a total length, and works out the time left from these.
 */
#include "core/profile/campaign_data.h"

#include "core/utility/date_time.h"
#include "platform/runtime/saturating.h"

namespace torvane {

void CampaignData::PurchaseCampaign(int campaignsDurationInSeconds) {
    // Ends a campaign that has run out, so that the new time is not added to its old start date.
    CalculateRemainingCampaignTime();
    if (!isActive) {
        isActive = true;
        purchaseDateBinary = DateTime::Now().ToBinaryText();
        durationInSeconds = 0;
    }
    // With 200 of 600 seconds gone, buying 600 more makes the length 1,200 and leaves 1,000.
    AddSaturating(durationInSeconds, campaignsDurationInSeconds);
    timeLeftInSeconds = SecondsLeft(purchaseDateBinary, durationInSeconds).value_or(0);
    Purchased.Raise(*this);
}

void CampaignData::CalculateRemainingCampaignTime() {
    if (!isActive) return;
    const std::optional<int> left = SecondsLeft(purchaseDateBinary, durationInSeconds);
    timeLeftInSeconds = left.value_or(0);
    if (left) return;
    isActive = false;
    CampaignIsOver.Raise(*this);
}

}  // namespace torvane
