/*
 * Checks the haggling tables and chat lines for what the haggle and its popup take for granted
 * when they index, divide and pick.
 */
#include "map/haggling/haggling_config.h"

#include <algorithm>

namespace torvane {

void MapClientConfigV2::Validate(const JsonArchive& json) const {
    for (const auto* list : {&refuseMessages, &acceptMessages, &playersInitialMessages}) {
        json.Require(!list->empty(), "a list of messages is empty");
    }
    // A line without the placeholder would leave the player with an ask or offer that names no
    // price.
    const auto namesPrice = [](const std::string& line) { return line.find(kPricePlaceholder) != std::string::npos; };
    for (const auto* list : {&initialMessages, &continueMessages, &playersMessages}) {
        json.Require(!list->empty() && std::ranges::all_of(*list, namesPrice), "every ask and offer needs #price#");
    }
}

void HagglingConfig::Validate(const JsonArchive& json) const {
    // Haggle uses one index for both tables and divides by their length, so unequal or empty
    // tables would break it.
    json.Require(!refuseProbability.empty() && refuseProbability.size() == continueProbability.size(),
                 "the two tables need the same number of tries, at least one");
    const auto isChance = [](float value) { return value >= 0 && value <= 1; };
    json.Require(std::ranges::all_of(refuseProbability, isChance) && std::ranges::all_of(continueProbability, isChance),
                 "probabilities lie between 0 and 1");
}

}  // namespace torvane
