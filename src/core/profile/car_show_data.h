// The classic-car show: idle, running by the calendar, or finished with its reward waiting. The profile owns it.
#pragma once

#include "platform/json/json.h"
#include "platform/runtime/event.h"

namespace torvane {

struct CarShowData {
    // Does nothing while a show runs or its reward is unclaimed.
    void StartCarShow(int carShowDurationInSeconds, int carShowReward);
    // Updates timeLeftInSeconds, and ends a show whose time has passed.
    void CalculateRemainingCampaignTime();
    // The caller grants the gems.
    void ClaimReward();
    // A show that never started has no reward to claim.
    void FixSaveIfBroken();

    bool isActive = false;
    bool isRewardClaimed = true;
    std::string startDateBinary;
    int durationInSeconds = 0;
    int reward = 0;  // Gems, fixed when the show starts.
    int timeLeftInSeconds = 0;

    Event<> CarShowStart;
    Event<> CarShowFinished;
    Event<> CarShowRewardClaimed;

    JSON_LENIENT_FIELDS(isActive, isRewardClaimed, startDateBinary, durationInSeconds, reward, timeLeftInSeconds)
};

}  // namespace torvane
