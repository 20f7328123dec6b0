/*
 * Adds the managers for bartering and advertising with their windows, and keeps the bottom bar's
 * badges in step with them. Events from the managers go straight to two small functions that write
 * to BottomHud, so the bar must exist before the first event arrives.
 */
#include "app/features/features.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/perfect_match_reward_window.h"
#include "ui/hud/bottom_hud.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

void ShowClientBadge(const ClientPtr& client) {
    // A null client means that nobody is waiting, and the 0 clears the badge.
    BottomHud::Instance().SetViewNotification(UIManager::View::Bartering, client ? 1 : 0);
}

void ShowCampaignBadge(const CampaignData& campaign) {
    BottomHud::Instance().SetCampaignSecondsLeft(campaign.timeLeftInSeconds);
}

}  // namespace

void AddSelling(Node& scene, UIManager& ui) {
    auto& clients = scene.Add<BarteringManager>();
    ConnectHooks<ClientNeedsHooks>(clients);
    clients.clientFilled.Subscribe(ui, ShowClientBadge);
    // The event above reports changes from here on. This shows a client who is already there when
    // the UI starts.
    ui.started.Subscribe(ui, [] { ShowClientBadge(BarteringManager::CurrentClient()); });
    scene.Add<AdvertisingManager>().countDownChanged.Subscribe(ui, ShowCampaignBadge);

    ui.AddView<BarteringWindow>(UIManager::View::Bartering);
    ui.SetRole(UIManager::Role::Advertising, ui.AddWindow<AdvertisingPanel>(UiLayer::Popups));
    ui.AddWindow<PerfectMatchRewardWindow>(UiLayer::Popups);
}

}  // namespace torvane
