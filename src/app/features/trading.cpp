/*
 * Adds the market with its auctions and purchase popup, then the garage. The auctions manager is
 * created before the windows of the market.
 */
#include "app/features/features.h"
#include "trading/garage/garage_window.h"
#include "trading/market/auctions_info.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/auctions_window.h"
#include "trading/market/market_button.h"
#include "trading/purchase/car_purchase_popup.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

void AddMarket(Node& scene, UIManager& ui) {
    scene.Add<AuctionsManager>();
    ui.AddView<AuctionsWindow>(UIManager::View::Auctions);
    // The market button is a component of the scene rather than a window, and it is what answers
    // the market view's hooks.
    ConnectHooks<MarketViewHooks>(scene.Add<MarketButton>());
    ui.AddWindow<AuctionsInfo>(UiLayer::Popups);
    ui.AddWindow<CarPurchasePopup>(UiLayer::Popups);
}

}  // namespace

void AddTrading(Node& scene, UIManager& ui) {
    AddMarket(scene, ui);
    ConnectHooks<GarageViewHooks>(ui.AddView<GarageWindow>(UIManager::View::Garage));
}

}  // namespace torvane
