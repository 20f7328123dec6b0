// The prices in force in the running game, and the rules that derive others from them.
#pragma once

#include "core/economy/economy_data.h"

namespace torvane {

struct GarageData;

class EconomyManager {
public:
    static EconomyData& Data();

    // The gems that cover an amount of cash, rounded up; the sign is ignored.
    static int CashToGems(int cashAmount);
};

namespace Utility {
// The price of the garage's next slot, after the player's discount.
int GetSlotPrice(const GarageData& garageData);
// The position of the last garage that is unlocked; 0 when none is.
int GetHighestUnlockedGarageIndex();
}  // namespace Utility

}  // namespace torvane
