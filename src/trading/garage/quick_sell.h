// What the garage pays at once for a car, without a client. Anything the game sells must cost at least this much, or
// buying and selling it again at once would print money.
#pragma once

namespace torvane {

int QuickSellPrice(int marketValue);

}  // namespace torvane
