/*
 * Holds the repaint arithmetic shared by the panel's labels and its purchases, so the price shown
 * and the price charged come from the same functions.
 */
#include "trading/repaint/repaint_prices.h"

#include <algorithm>
#include <cmath>

#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

// A double, so that the division below keeps its fraction for rounding up.
constexpr double kSecondsPerGem = 5 * 60;
constexpr int kMostSpeedUpGems = 12;

}  // namespace

int RepaintPrice(int marketValue, const ColorData& colorData) {
    // Rounds up: a share of 0.25 on a value of 1010 is 252.5 and costs 253.
    return TruncateToInt(std::ceil(colorData.percentagePaintPrice * static_cast<float>(marketValue)));
}

int RepaintSpeedUpGems(int secondsLeft) {
    // 300 seconds cost 1 gem and 301 cost 2. Zero seconds still cost 1, and anything beyond 55
    // minutes costs 12.
    return std::clamp(static_cast<int>(std::ceil(secondsLeft / kSecondsPerGem)), 1, kMostSpeedUpGems);
}

int MarketValueInColor(const CarData& car, const std::string& colorKey) {
    const CarPtr copy = car.ShallowCopy();
    copy->colorKey = colorKey;
    return copy->MarketValue();
}

float PaintingProgress(const CarData& car) {
    const int index = car.GetCarType().FindColorIndex(car.newPaintColor).value_or(0);
    // At least one second, so a paint without a duration does not divide by zero. With 600 in
    // total and 150 left, the result is 0.75.
    const int total = std::max(EconomyManager::Data().colorData.at(index).paintTimeInSeconds, 1);
    return Clamp01(1 - static_cast<float>(car.GetPaintingTimeLeftInSeconds()) / static_cast<float>(total));
}

}  // namespace torvane
