/*
 * Keeps the number on the market's bottom bar button equal to the count of current offers, and
 * opens the list on request.
 */
#include "trading/market/market_button.h"

#include "platform/widgets/button.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/auctions_window.h"
#include "ui/hud/bottom_hud.h"

namespace torvane {
namespace {

constexpr UIManager::View kView = UIManager::View::Auctions;

void ShowCount(const Advertisements& offers) {
    BottomHud::Instance().SetViewNotification(kView, static_cast<int>(offers.size()));
}

}  // namespace

void MarketButton::Start() {
    AuctionsManager& market = AuctionsManager::Instance();
    // Shows the offers that already exist, since the event below reports only later refreshes.
    ShowCount(market.CurrentAdvertisements());
    market.advertisementsRefreshed.Subscribe(*this, [](const Advertisements& offers, bool) { ShowCount(offers); });
    market.rebuildIsNear.Subscribe(*this, [] {
        // The shake calls the player to the market, so it is left out when that view is already
        // open.
        if (UIManager::Instance().CurrentView() != kView)
            BottomHud::Instance().ButtonOf(kView).ShakePosition({8, 0}, 0.5f);
    });
}

void MarketButton::ShowList() {
    AuctionsWindow::Instance().SetState(true);
}

}  // namespace torvane
