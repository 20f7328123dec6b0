/*
 * Starts a flight of coins towards the top bar and, in the Add methods, pays the amount as well.
 * The wallet is given the flight's own duration, so the two stay in step. Without a top bar the
 * flight is skipped, but the payment still goes ahead.
 */
#include "ui/rewards/reward_helper.h"

#include "core/inventory/inventory_manager.h"
#include "ui/hud/top_hud.h"

namespace torvane {

void RewardHelper::AddSoftCurrency(int amount, const Widget& from) {
    ShowSoftCurrency(amount, from);
    Wallet::Instance().AddSoftCurrencyAfter(Wallet::kCoinFlightSeconds, amount);
}

void RewardHelper::AddPremiumCurrency(int amount, const Widget& from) {
    ShowPremiumCurrency(amount, from);
    Wallet::Instance().AddPremiumCurrencyAfter(Wallet::kCoinFlightSeconds, amount);
}

void RewardHelper::ShowSoftCurrency(int amount, const Widget& from) {
    if (const TopHud* bar = TopHud::Find()) bar->softVFX->Show(amount, from);
}

void RewardHelper::ShowPremiumCurrency(int amount, const Widget& from) {
    if (const TopHud* bar = TopHud::Find()) bar->premiumVFX->Show(amount, from);
}

}  // namespace torvane
