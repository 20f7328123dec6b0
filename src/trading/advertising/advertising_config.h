// The campaigns on sale. Reached through Config<AdvertisingConfig>().
#pragma once

#include "platform/json/config.h"

namespace torvane {

struct AdvertisingConfig {
    static constexpr const char* kFile = "config/advertising.json";

    // One entry in each list for each campaign.
    struct Campaign {
        std::vector<std::string> names;
        std::vector<std::string> pictures;
        std::vector<int> prices;             // In gems.
        std::vector<int> campaignDurations;  // In seconds.

        JSON_FIELDS(names, pictures, prices, campaignDurations)
        void Validate(const JsonArchive& json) const {
            const std::size_t count = prices.size();
            json.Require(names.size() == count && pictures.size() == count && campaignDurations.size() == count,
                         "the lists must be equally long");
            for (std::size_t i = 0; i < count; ++i)
                json.Require(prices[i] > 0 && campaignDurations[i] > 0, "prices and durations must be positive");
        }
    };

    Campaign campaign;

    JSON_FIELDS(campaign)
};

}  // namespace torvane
