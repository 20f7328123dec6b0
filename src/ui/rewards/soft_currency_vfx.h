// Coins or gems that fly from a reward to their counter. It changes no balance. The top bar owns one of each.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class SoftCurrencyVFX : public Component {
public:
    SoftCurrencyVFX(std::string coinArt, Widget& target) : coinArt(std::move(coinArt)), target(target) {}

    static int CoinsFor(int amount);
    void Show(int amount, const Widget& spawnFrom);

private:
    Routine SpawnCoins(int count, Vec2 spawnPos);
    void SpawnCoin(Vec2 spawnPos);

    std::string coinArt;
    Widget& target;
};

}  // namespace torvane
