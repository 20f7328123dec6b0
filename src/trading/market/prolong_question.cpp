/*
 * Asks whether to spend a gem on delaying the next refresh of the auctions, and offers a gem pack
 * when the player has none. Ask suspends the market's countdown, and it stays suspended through
 * the second dialog and the store purchase until Resume releases it. A new way out of this flow
 * must therefore end in Resume as well.
 */
#include "trading/market/prolong_question.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "trading/market/auctions_manager.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

constexpr int kProlongSeconds = 300;
constexpr const char* kGemPackId = "gemPack1";

// Checks the balance itself, because after a store purchase it runs with a delay and the gems may
// not be there.
void SpendGem() {
    if (InventoryManager::Profile().premiumCurrency < 1) return;
    Wallet::Instance().SpendPremiumCurrency({.premiumCurrencyAmount = 1, .type = "AuctionsProlong"});
}

}  // namespace

void ProlongQuestion::Ask() {
    AuctionsManager& market = AuctionsManager::Instance();
    market.CountdownSuspended = true;
    ShowDialog(fmt::format("Auctions will be refreshed in {} seconds, do you want to spend 1 <sprite index=1> to "
                           "prolong this time by 5 minutes?",
                           market.TimeLeftToNextAuctions()),
               "PROLONG", [this] { Prolong(); });
}

void ProlongQuestion::ShowDialog(const std::string& text, const std::string& acceptText, Action accepted) {
    awaitsAnswer = true;
    DialogWindow::Instance().Show(
        text, "Warning", std::move(accepted), [this] { Resume(); }, acceptText, "CANCEL");
}

// The message box is shared: when another message takes its place, no answer ever comes.
void ProlongQuestion::Start() {
    DialogWindow::Instance().Hidden.Subscribe(*this, [this] {
        // Skipped when no answer is pending, since the shared box also closes for messages that
        // have nothing to do with this question.
        if (awaitsAnswer) Resume();
    });
}

void ProlongQuestion::Prolong() {
    // Without a gem the question goes on in a second dialog instead of ending here.
    if (InventoryManager::Profile().premiumCurrency < 1) return OfferGems();
    AnalyticsManager::Instance().LogCustomEvent("carmarket-prolong", "1");
    SpendGem();
    // The time is added before Resume lets the countdown run again.
    AuctionsManager::Instance().ProlongAuctions(kProlongSeconds);
    Resume();
}

void ProlongQuestion::OfferGems() {
    ShowDialog(fmt::format("Not enough gems. Do you want to buy {} <sprite index=1> for {} and spend 1 "
                           "<sprite index=1> to prolong auctions by 5 minutes?",
                           RemoteConfigManager::Instance().parameters.gemAmounts[1],
                           Hooks<PurchaseHooks>().GetProductPrice(kGemPackId).value_or("real money")),
               "BUY", [this] { BuyGems(); });
}

void ProlongQuestion::BuyGems() {
    // From here the store decides, so the closing of the message box must not release the
    // countdown while the purchase is still running.
    awaitsAnswer = false;
    const auto ended = [this](bool succeeded) {
        if (succeeded) {
            AuctionsManager::Instance().ProlongAuctions(kProlongSeconds);
            // By then the bought gems have arrived.
            After(1, SpendGem);
        }
        // Reached after a failed or cancelled purchase too, where the countdown goes on without
        // extra time.
        Resume();
    };
    Hooks<PurchaseHooks>().BuyProductId({.iapId = kGemPackId, .location = "Popup", .promotionType = "None"},
                                        Guard(ended));
}

// Only assigns fixed values, so a second call, as when an answer and the closing of the box both
// lead here, changes nothing.
void ProlongQuestion::Resume() {
    awaitsAnswer = false;
    AuctionsManager::Instance().CountdownSuspended = false;
}

}  // namespace torvane
