/*
 * Builds three buttons and turns a press on one into fresh offers. The cash and gem handlers
 * follow the same course: read the price, stop at a dialog if the balance is short, spend, refresh
 * the auctions, save the profile and log the price. The video handler just asks for an ad, and
 * neither refreshes nor saves anything itself. Prices come from the economy data at the moment of
 * the press, so the button texts are display and never the amount charged.
 */
#include "trading/market/speed_up_new_auctions.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/economy/economy_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/market/auctions_manager.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {

SpeedUpNewAuctions::SpeedUpNewAuctions() {
    Height(140).Padding({theme::kMargin, 0, theme::kMargin, 12}).Background(theme::kWhite).Row(16).BlocksTouch();
    kit::Divider(*this).DockTop(3).Floating();
    Widget& pitch = kit::Column(*this, 0).Grow();
    kit::Heading(pitch, "Refresh now").FontSize(42);
    kit::Caption(pitch, "Super deal guaranteed!").Tint(theme::kStop).Weight(FontWeight::Bold);

    const auto addButton = [this](std::string name, Color color, float width) -> SolidButton& {
        return kit::Button(*this, "", color).Named(std::move(name)).Size(width, 92);
    };
    addButton("refresh-video", theme::kBrand, 140).Icon("glyphs/video", 52).OnClick(*this, [this] { WatchAdButton(); });
    cashButton = &addButton("refresh-cash", theme::kGo, 210);
    cashButton->OnClick(*this, [this] { CurrencyButton(); });
    gemsButton = &addButton("refresh-gems", theme::kGems, 190);
    gemsButton->OnClick(*this, [this] { GemsButton(); });
}

// The texts are written here and not in the constructor, so they follow the economy data each time
// the strip is enabled.
void SpeedUpNewAuctions::OnEnable() {
    const EconomyData& prices = EconomyManager::Data();
    cashButton->SetText(Utility::FormatPrice(prices.auctionsSpeedUpSoftCurrencyPrice));
    gemsButton->SetText(fmt::format("{} <sprite index=1>", prices.auctionsSpeedUpPremiumCurrencyPrice));
}

void SpeedUpNewAuctions::CurrencyButton() {
    const int price = EconomyManager::Data().auctionsSpeedUpSoftCurrencyPrice;
    // A balance equal to the price is enough: a price of 500 against 450 leaves 50 missing and
    // opens the dialog, while 500 against 500 leaves 0 and goes on to spend.
    if (const std::int64_t missing = price - InventoryManager::Profile().softCurrency; missing > 0) {
        return DialogWindow::Instance().ShowInsufficientFunds(static_cast<int>(missing), "RefreshAuctions");
    }
    Wallet::Instance().SpendSoftCurrency(price);
    AuctionsManager::Instance().SpeedUpNewAuctions(true);
    InventoryManager::SaveProfile();
    AnalyticsManager::Instance().LogCustomEvent("auctions-refresh", fmt::format("softCurrency-{}", price));
}

void SpeedUpNewAuctions::GemsButton() {
    const int price = EconomyManager::Data().auctionsSpeedUpPremiumCurrencyPrice;
    if (const int missing = price - InventoryManager::Profile().premiumCurrency; missing > 0) {
        return DialogWindow::Instance().ShowInsufficientGems("AuctionsRefresh", missing);
    }
    AuctionsManager& market = AuctionsManager::Instance();
    // The time left is read before the refresh is requested, so the spending report holds the wait
    // that the gems cut short.
    Wallet::Instance().SpendPremiumCurrency({.premiumCurrencyAmount = price,
                                             .type = "SpeedUp",
                                             .subtype = "RefreshAuctions",
                                             .time = market.TimeLeftToNextAuctions()});
    market.SpeedUpNewAuctions(true);
    // The gem refresh also counts towards challenges; the cash handler makes no such report.
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Monetisation,
                                        MonetisationProgressParameters(MonetisationAction::AuctionsRefreshed));
    InventoryManager::SaveProfile();
    AnalyticsManager::Instance().LogCustomEvent("auctions-refresh", fmt::format("premiumCurrency-{}", price));
}

// The reward type is what ties the finished video to a market refresh, so it has to stay the one
// for auctions.
void SpeedUpNewAuctions::WatchAdButton() {
    Hooks<RewardedAdHooks>().ShowRewardedAd(AdRewardType::AuctionsRefresh, 0);
}

}  // namespace torvane
