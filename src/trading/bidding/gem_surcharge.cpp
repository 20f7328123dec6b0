/*
 * Takes the player through paying with cash and gems: the first popup, then, if gems are short, a
 * pack offer, the store and a wait for delivery, after which AcceptedCallback makes its checks
 * again. The split and the terms are stored once and read by the later steps, so there is room for
 * one offer at a time.
 */
#include "trading/bidding/gem_surcharge.h"

#include <fmt/format.h>

#include "core/analytics/report_records.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Bought gems are credited when they have flown to the top bar; this leaves that ample time.
constexpr float kGemArrivalSeconds = 3;
constexpr float kPollSeconds = 0.1f;

const Parameters& Remote() {
    return RemoteConfigManager::Instance().parameters;
}

}  // namespace

int GemSurcharge::GemsFor(std::int64_t missingCash) {
    // Rounds up to whole gems: 1,050 missing at 100 cash a gem makes 10.5, so 11.
    return static_cast<int>(std::ceil(static_cast<float>(missingCash) / Remote().CashPerGem()));
}

std::size_t GemSurcharge::GemPackFor(int missingGems) {
    // The last position that both lists have. With amounts 0, 50, 120 and 300, 100 missing gems
    // give position 2, and 500 give position 3.
    const std::size_t last = std::min(Remote().gemAmounts.size(), Remote().gemPackIDs.size()) - 1;
    // Position 0 is the rewarded video.
    for (std::size_t pack = 1; pack < last; ++pack) {
        if (Remote().gemAmounts[pack] >= missingGems) return pack;
    }
    return last;
}

void GemSurcharge::ShowGemEquivalentOfferPopup(int priceToPay, Terms offerTerms) {
    terms = std::move(offerTerms);
    cashToPay = InventoryManager::Profile().softCurrency;
    // All the cash goes in and gems cover the rest: a price of 5,000 with 3,000 in hand converts
    // 2,000.
    gemsToPay = GemsFor(priceToPay - cashToPay);
    DialogWindow::Instance().Show(
        fmt::format("Do you want to pay {} gems more?", gemsToPay), "Not enough money", [this] { AcceptedCallback(); },
        terms.declined, "OK", "CANCEL");
    DialogWindow::Instance().SetPicture("icons/gem");
}

void GemSurcharge::AcceptedCallback() {
    const PlayerProfile& profile = InventoryManager::Profile();
    // The split was fixed when the popup opened, so it no longer holds if the cash has since
    // dropped below it. Nothing has been spent at this point.
    if (!terms.isStillForSale() || profile.softCurrency < cashToPay) return terms.declined();
    if (profile.premiumCurrency < gemsToPay) return OfferGemPack(gemsToPay - profile.premiumCurrency);

    InventoryManager& inventory = InventoryManager::Instance();
    inventory.wallet.SpendSoftCurrency(cashToPay);
    inventory.wallet.SpendPremiumCurrency({.premiumCurrencyAmount = gemsToPay, .type = "Surcharge", .subtype = "Car"});
    terms.paid();
}

void GemSurcharge::OfferGemPack(int missingGems) {
    const std::size_t pack = GemPackFor(missingGems);
    DialogWindow::Instance().Show(
        fmt::format("Do you want to buy {} gem pack?", Remote().gemAmounts[pack]), "Not enough gems",
        [this, pack] { BuyGemPack(Remote().gemPackIDs[pack]); }, terms.declined, "OK", "CANCEL");
    DialogWindow::Instance().SetPicture("icons/gem");
}

void GemSurcharge::BuyGemPack(const std::string& productId) {
    const int gemsBefore = InventoryManager::Profile().premiumCurrency;
    Hooks<PurchaseHooks>().BuyProductId({.iapId = productId, .location = "Popup", .promotionType = "None"},
                                        Guard([this, gemsBefore](bool succeeded) {
                                            if (!succeeded) return terms.declined();
                                            StartRoutine(AcceptWhenGemsArrive(gemsBefore));
                                        }));
}

Routine GemSurcharge::AcceptWhenGemsArrive(int gemsBefore) {
    UIManager::EnableEventSystem(false);
    // Any rise in the balance ends the wait. After about three seconds it goes on regardless, and
    // AcceptedCallback offers a pack again if gems are still short.
    for (float waited = 0; waited < kGemArrivalSeconds && InventoryManager::Profile().premiumCurrency <= gemsBefore;
         waited += kPollSeconds) {
        co_await RealSeconds(kPollSeconds);
    }
    UIManager::EnableEventSystem(true);
    AcceptedCallback();
}

}  // namespace torvane
