/*
 * Changes both balances with sums that saturate rather than wrap. An add or a spend writes the
 * balance before it tells any listener, and ends by asking for a save through `changed`. Delayed
 * payouts wait in two pending sums, which AddPendingCurrency adds to a copy for saving, and then
 * go through the ordinary add.
 */
#include "core/inventory/wallet.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

constexpr std::int64_t kShortOfCash = 9'999;

}  // namespace

Wallet& Wallet::Instance() {
    return InventoryManager::Instance().wallet;
}

// Only binds the profile. InventoryManager declares its wallet before playerProfile, so the
// profile is not constructed yet at this point and must not be read here.
Wallet::Wallet(PlayerProfile& profile, std::function<void()> changed) : profile(profile), changed(std::move(changed)) {}

void Wallet::AddSoftCurrency(int amount) {
    AddSaturating(profile.softCurrency, amount);
    softCurrencyChanged.Raise(profile.softCurrency);
    // A balance of 10,000 or more arms the shop introduction again; at 9,999 the flag stays as it
    // is.
    if (profile.softCurrency > kShortOfCash) profile.shopIntroduced = false;
    changed();
}

void Wallet::SpendSoftCurrency(std::int64_t amount) {
    SubtractSaturating(profile.softCurrency, amount);
    AddSaturating(profile.totalCashSpent, amount);
    softCurrencyChanged.Raise(profile.softCurrency);
    changed();
}

void Wallet::AddPremiumCurrency(int amount, bool withAnim) {
    AddSaturating(profile.premiumCurrency, amount);
    if (withAnim) premiumCurrencyChanged.Raise(profile.premiumCurrency);
    changed();
}

void Wallet::SpendPremiumCurrency(const PremiumCurrencySpentInfo& info) {
    SubtractSaturating(profile.premiumCurrency, info.premiumCurrencyAmount);
    premiumCurrencyChanged.Raise(profile.premiumCurrency);
    AnalyticsManager::Instance().LogPremiumCurrencySpent(info);
    changed();
}

void Wallet::AddSoftCurrencyAfter(float seconds, int amount) {
    PayAfter(seconds, amount, pendingSoftCurrency, [this, amount] { AddSoftCurrency(amount); });
}

void Wallet::AddPremiumCurrencyAfter(float seconds, int amount) {
    PayAfter(seconds, amount, pendingPremiumCurrency, [this, amount] { AddPremiumCurrency(amount); });
}

void Wallet::PayAfter(float seconds, int amount, std::int64_t& pending, const std::function<void()>& pay) {
    pending += amount;
    After(seconds, [&pending, amount, pay] {
        // Taken off before `pay` runs: `pay` raises events, and a save made by a listener would
        // otherwise count the amount twice.
        pending -= amount;
        pay();
    });
    changed();
}

void Wallet::AddPendingCurrency(PlayerProfile& paidOut) const {
    AddSaturating(paidOut.softCurrency, pendingSoftCurrency);
    AddSaturating(paidOut.premiumCurrency, pendingPremiumCurrency);
}

void Wallet::TryShowShopIntroduction() {
    if (profile.shopIntroduced || profile.softCurrency > kShortOfCash) return;
    // A damaged save starts the tutorial again although it was completed once.
    if (!IsTutorialCompleted() || IsTutorialRunning()) return;
    shopIntroductionDue.Raise();
    profile.shopIntroduced = true;
}

}  // namespace torvane
