// A bid that the player cannot afford freezes the auction and offers cash for gems, and then gems for money.
#include <fmt/format.h>

#include "core/analytics/report_records.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utility/formatting.h"
#include "map/harbour/cash_offers.h"
#include "map/harbour/port_auctions_window.h"
#include "platform/runtime/clock.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {
namespace {

// The gems that a pack costs and the cash that it gives.
struct CashPack {
    int gems, cash;
};

// The two lists run in parallel: one index picks the price from one and the amount from the other,
// so both must be long enough for it.
CashPack CashPackAt(int index) {
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    return {parameters.cashPrices.at(index), parameters.cashAmounts.at(index)};
}

}  // namespace

void PortAuctionsWindow::ShowBuyCashPopup() {
    // The same gems must not pay for two packs.
    cashPackPayment.Complete();
    // Goes with the stopped time, and CloseOffer undoes both. Each way out of the two dialogs has
    // to reach it, or the auction stays frozen.
    isOfferOpen = true;
    Time().SetScale(0);
    cashPackIndex = CashPackFor(currentContainerIndex);
    const CashPack pack = CashPackAt(cashPackIndex);
    const auto buy = [this, pack] {
        // Gems are counted when BUY is pressed, not when the offer opens. Moving on to the gem
        // offer keeps the time stopped, as CloseOffer is not called.
        if (InventoryManager::Profile().premiumCurrency < pack.gems) return ShowBuyGemsPopup();
        PayForCashPack();
        AddCashPackAndBid();
    };
    DialogWindow::Instance().Show(
        fmt::format("You don't have enough <sprite index=0>, do you want to spend {} <sprite index=1> to buy {} "
                    "<sprite index=0> and BID?",
                    pack.gems, Utility::FormatToThousands(pack.cash)),
        "Warning", Guard(buy), Guard([this] { CloseOffer(); }), "BUY", "CANCEL");
}

void PortAuctionsWindow::ShowBuyGemsPopup() {
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    const CashPack pack = CashPackAt(cashPackIndex);
    // Chosen by the shortfall: a pack of 100 gems and a balance of 30 ask for 70.
    const int gemPack = GemPackFor(parameters.gemAmounts, pack.gems - InventoryManager::Profile().premiumCurrency);
    const std::string productId = parameters.gemPackIDs.at(gemPack);
    const auto buy = [this, productId] {
        Hooks<PurchaseHooks>().BuyProductId({.iapId = productId, .location = "Popup", .promotionType = "None"},
                                            Guard([this](bool purchased) { OnPurchaseEnded(purchased); }));
    };
    DialogWindow::Instance().Show(
        fmt::format("Not enough gems. Do you want to buy {} <sprite index=1> for {} and spend {} <sprite index=1> to "
                    "buy {}<sprite index=0> and BID?",
                    parameters.gemAmounts[gemPack],
                    Hooks<PurchaseHooks>().GetProductPrice(productId).value_or("real money"), pack.gems,
                    Utility::FormatToThousands(pack.cash)),
        "Warning", Guard(buy), Guard([this] { CloseOffer(); }), "BUY", "CANCEL");
}

void PortAuctionsWindow::OnPurchaseEnded(bool purchased) {
    if (!purchased) return CloseOffer();
    // Once the bought gems have landed in the top bar.
    cashPackPayment = After(1, [this] { PayForCashPack(); });
    // The cash and the bid do not wait for the payment, which follows a second later;
    // ShowBuyCashPopup completes it early if another offer opens first.
    AddCashPackAndBid();
}

// The balance is read when the payment runs: with 450 gems against a price of 500, 450 are spent.
void PortAuctionsWindow::PayForCashPack() const {
    const CashPack pack = CashPackAt(cashPackIndex);
    // Even the largest gem pack can fall short.
    const int gems = std::min(pack.gems, InventoryManager::Profile().premiumCurrency);
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = gems, .type = "SoftCurrency", .subtype = std::to_string(pack.cash)});
}

void PortAuctionsWindow::AddCashPackAndBid() {
    const int cash = CashPackAt(cashPackIndex).cash;
    Wallet::Instance().AddSoftCurrency(cash);
    RewardHelper::ShowSoftCurrency(cash, *this);
    // Still frozen, so that the last moment of a turn cannot take the bid that was just paid for.
    whileShown.After(0.1f, [this] {
        // The order matters: BidButton opens a new offer if the cash still falls short, and a
        // CloseOffer after it would unfreeze that one.
        CloseOffer();
        BidButton();
    });
}

// Leaves the time alone when no offer is open, so Hide can call it without checking first.
void PortAuctionsWindow::CloseOffer() {
    if (std::exchange(isOfferOpen, false)) Time().SetScale(1);
}

}  // namespace torvane
