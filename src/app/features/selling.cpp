#include "app/features/features.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/perfect_match_reward_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

void AddSelling(Node& scene, UIManager& ui) {
    auto& clients = scene.Add<BarteringManager>();
    ConnectHooks<ClientNeedsHooks>(clients);
    scene.Add<AdvertisingManager>();
    ui.AddView<BarteringWindow>(UIManager::View::Bartering);
    ui.SetRole(UIManager::Role::Advertising, ui.AddWindow<AdvertisingPanel>(UiLayer::Popups));
    ui.AddWindow<PerfectMatchRewardWindow>(UiLayer::Popups);
}

}  // namespace torvane
