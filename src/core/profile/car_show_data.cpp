/*
 * Moves the show from idle to running to finished, and back to idle once the reward is claimed;
 * the time left is worked out from the start date.
 */
#include "core/profile/car_show_data.h"

#include "core/utility/date_time.h"

namespace torvane {

void CarShowData::StartCarShow(int carShowDurationInSeconds, int carShowReward) {
    if (isActive || !isRewardClaimed) return;
    isRewardClaimed = false;
    startDateBinary = DateTime::Now().ToBinaryText();
    durationInSeconds = carShowDurationInSeconds;
    reward = carShowReward;
    // Must be set before the calculation below, which returns at once for an inactive show.
    isActive = true;
    CalculateRemainingCampaignTime();
    CarShowStart.Raise();
}

void CarShowData::CalculateRemainingCampaignTime() {
    if (!isActive) return;
    KeepStartBehindNow(startDateBinary);
    const std::optional<int> left = SecondsLeft(startDateBinary, durationInSeconds);
    timeLeftInSeconds = left.value_or(0);
    if (left) return;
    isActive = false;
    isRewardClaimed = false;
    CarShowFinished.Raise();
}

void CarShowData::ClaimReward() {
    isRewardClaimed = true;
    CarShowRewardClaimed.Raise();
}

void CarShowData::FixSaveIfBroken() {
    // With no show running, an unclaimed reward would make StartCarShow refuse every new show.
    if (startDateBinary.empty()) isRewardClaimed = true;
}

}  // namespace torvane
