/*
 * Offers three ways past the wait for a client, each a captioned button. The cash and gem handlers
 * share one course: check the balance, log the event, bring the client, take the payment and save
 * the profile. The video handler only asks for an ad. Prices come from the economy data, both for
 * the labels and again at the click.
 */
#include "trading/clients/speed_up_new_client.h"

#include "core/analytics/analytics_manager.h"
#include "core/economy/economy_manager.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/clients/bartering_manager.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

// Returns just the button; the column and its caption stay with the row.
SolidButton& AddOption(Widget& row, std::string caption, std::string_view art, Color color) {
    Widget& column = kit::Column(row, 8, Align::Center);
    kit::Caption(column, std::move(caption)).FontSize(27);
    return kit::Button(column, {}, color).Icon(art, 52).Width(226);
}

}  // namespace

void SpeedUpNewClient::Awake() {
    Row(16);
    cashButton = &AddOption(*this, "Call one now", "icons/cash", theme::kGo).Named("client-for-cash");
    rewardedButton = &AddOption(*this, "No wait for 5 min", "glyphs/video", theme::kWarm).Named("client-for-video");
    gemsButton = &AddOption(*this, "No wait for 5 min", "icons/gem", theme::kGems).Named("client-for-gems");
    rewardedButton->SetText("FREE");
    cashButton->OnClick(*this, SpeedUpNewClientButton);
    rewardedButton->OnClick(*this, WatchAdForNewClientButton);
    gemsButton->OnClick(*this, SpeedUpNewClientGemsButton);
}

// Runs on each enable, so a price changed while the buttons were hidden shows when they return.
void SpeedUpNewClient::ShowPrices() const {
    const EconomyData& prices = EconomyManager::Data();
    cashButton->SetText(Utility::FormatToThousands(prices.clientSpeedUpSoftCurrencyPrice));
    gemsButton->SetText(std::to_string(prices.clientSpeedUpPremiumCurrencyPrice));
}

void SpeedUpNewClient::SpeedUpNewClientButton() {
    const int price = EconomyManager::Data().clientSpeedUpSoftCurrencyPrice;
    // Stops before anything is logged or changed. With a price of 500 and cash of 380, the dialog
    // is told that 120 is missing.
    if (const std::int64_t cash = InventoryManager::Profile().softCurrency; cash < price)
        return DialogWindow::Instance().ShowInsufficientFunds(static_cast<int>(price - cash), "Clients");
    AnalyticsManager::Instance().LogCustomEvent("client-speedup", "soft-currency");
    BarteringManager::Instance().FillClient();
    Wallet::Instance().SpendSoftCurrency(price);
    // Saved last, so that the new client and the payment go into the same save.
    InventoryManager::SaveProfile();
}

void SpeedUpNewClient::SpeedUpNewClientGemsButton() {
    const int price = EconomyManager::Data().clientSpeedUpPremiumCurrencyPrice;
    if (const int gems = InventoryManager::Profile().premiumCurrency; gems < price)
        return DialogWindow::Instance().ShowInsufficientGems("ClientSpeedUp", price - gems);
    AnalyticsManager::Instance().LogCustomEvent("client-speedup", "premium-currency");
    // Read before SpeedUpClients, which acts on the wait, so the spending record gets the time
    // that was actually skipped.
    const int secondsLeft = BarteringManager::Instance().timeToNextClientInSeconds;
    BarteringManager::Instance().SpeedUpClients();
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = price, .type = "SpeedUp", .subtype = "Clients", .time = secondsLeft});
    InventoryManager::SaveProfile();
}

// Grants nothing here: the reward type tells the ad's handler what the video is for.
void SpeedUpNewClient::WatchAdForNewClientButton() {
    Hooks<RewardedAdHooks>().ShowRewardedAd(AdRewardType::ClientSpeedUp, 0);
}

}  // namespace torvane
