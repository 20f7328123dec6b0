// The odds and the lines of haggling with the owner of a map car. Read with Config<HagglingConfig>().
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"

namespace torvane {

struct MapClientConfigV2 {
    // Stands for the price in the seller's asks and the player's offers.
    static constexpr std::string_view kPricePlaceholder = "#price#";

    std::vector<std::string> initialMessages, refuseMessages, acceptMessages, continueMessages;
    std::vector<std::string> playersMessages, playersInitialMessages;

    JSON_FIELDS(initialMessages, refuseMessages, acceptMessages, continueMessages, playersMessages,
                playersInitialMessages)
    void Validate(const JsonArchive& json) const;
};

struct HagglingConfig {
    static constexpr const char* kFile = "config/haggling.json";

    // One entry for each try. A roll below the first is refused, below the second countered, and else accepted.
    // Longer tables make the price steps smaller. Counter-offers should end before the ask can fall to the offer.
    std::vector<float> refuseProbability, continueProbability;
    MapClientConfigV2 mapClientConfigV2;

    JSON_FIELDS(refuseProbability, continueProbability, mapClientConfigV2)
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
