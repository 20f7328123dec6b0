// Pays a reward with its coins flying from a widget to the top bar.
#pragma once

namespace torvane {

class Widget;

class RewardHelper {
public:
    // The amount shows when the coins arrive, and belongs to the player at once.
    static void AddSoftCurrency(int amount, const Widget& from);
    static void AddPremiumCurrency(int amount, const Widget& from);
    // The coins alone.
    static void ShowSoftCurrency(int amount, const Widget& from);
    static void ShowPremiumCurrency(int amount, const Widget& from);
};

}  // namespace torvane
