/*
 * Scores how well an offered car meets a request, and passes the question of a client's chance to
 * buy on to the algorithm set in the configuration.
 */
#include "trading/sell_chance/bartering_algorithm.h"

#include "trading/clients/bartering_config.h"
#include "trading/clients/bartering_manager.h"

namespace torvane {

float BarteringAlgorithm::GetMatch(const CarData& requested, const CarData& offered) {
    const auto [wantsEngine, wantsTransmission, wantsMileage] = BarteringManager::CurrentFeaturesMask();
    // A feature that the mask leaves out counts as met, so the divisor stays five: one miss gives
    // 0.8 however many features are wanted. A newer year or a lower mileage than requested also
    // passes.
    const std::array matches{requested.style == offered.style, requested.yearOfProduction <= offered.yearOfProduction,
                             !wantsEngine || requested.engine == offered.engine,
                             !wantsTransmission || requested.transmission == offered.transmission,
                             !wantsMileage || requested.mileage >= offered.mileage};
    return static_cast<float>(std::ranges::count(matches, true)) / static_cast<float>(matches.size());
}

float Utility::GetMatchRate(const CarData& car, const ClientData& client) {
    return Config<BarteringConfig>().Algorithm().GetBuyChance(client, car, car.MarketValue());
}

}  // namespace torvane
