// One of the starting gifts. It keeps its place while empty. RewardWindow owns it.
#pragma once

#include "core/cars/car_data.h"
#include "ui/rewards/reward_layout.h"

namespace torvane {

class RewardTile : public Widget {
public:
    enum class RewardType { Cash, Car, Slot };

    RewardTile() : layout(BuildRewardTileLayout(*this)) {}

    void ShowReward(RewardType type, const CarPtr& carData, int amount, int colorIndex);

private:
    RewardTileLayout layout;
};

}  // namespace torvane
