// The harbour's tuning: its three kinds of container, what they may hold, and the pace of an auction.
#pragma once

#include "core/profile/port_containers.h"
#include "platform/json/json_color.h"

namespace torvane {

// Basic, rare and premium. A container's index is the same in the profile, on the quay and in the window.
inline constexpr int kPortContainerCount = 3;

struct PortContainerReward {
    using Type = PortRewardType;

    float chance = 0;
    Type type = Type::ClassicCar;
    // Of cash or gems; the maximum itself is never drawn from a range.
    int minimumRewardAmount = 0;
    int maximumRewardAmount = 0;

    JSON_FIELDS(chance, type, minimumRewardAmount, maximumRewardAmount)
};

struct PortContainer {
    std::string name;
    // The auction opens at the minimum, and the bidders' budgets lie between the two.
    int minimumPrice = 0;
    int maximumPrice = 0;
    int premiumCurrencyPrice = 0;
    int timeOut = 0;  // Seconds after the delivery.
    int step = 0;
    std::vector<PortContainerReward> rewards;
    // One of these is always in it.
    std::vector<PortContainerReward> guaranteedReward;
    int rewardsAmount = 0;
    Color color;

    JSON_FIELDS(name, minimumPrice, maximumPrice, premiumCurrencyPrice, timeOut, step, rewards, guaranteedReward,
                rewardsAmount, color)
    void Validate(const JsonArchive& json) const {
        json.Require(minimumPrice > 0 && minimumPrice <= maximumPrice, "the prices must be positive and in order");
        json.Require(step > 0 && timeOut > 0, "step and timeOut must be positive");
        json.Require(rewardsAmount > 0 && !rewards.empty(), "a container needs rewards");
    }
};

struct PortAuctionsConfig {
    static constexpr const char* kFile = "config/port_auctions.json";

    int containersIntervalInSeconds = 0;  // Until the remote configuration arrives.
    int refreshPrice = 0;                 // Gems for a delivery on request.
    float auctionBidTime = 0;             // Seconds to a turn.
    float minimumAiBidTime = 0;
    float maximumAiBidTime = 0;
    std::vector<PortContainer> containers;

    JSON_FIELDS(containersIntervalInSeconds, refreshPrice, auctionBidTime, minimumAiBidTime, maximumAiBidTime,
                containers)
    void Validate(const JsonArchive& json) const {
        json.Require(containers.size() == kPortContainerCount, "there must be three containers");
        json.Require(containersIntervalInSeconds > 0, "containersIntervalInSeconds must be positive");
        json.Require(minimumAiBidTime <= maximumAiBidTime && maximumAiBidTime <= auctionBidTime,
                     "the bidders' delays must be in order and fit into a turn");
    }
};

}  // namespace torvane
