/*
 * Adds purchases, ads and the shop with its timed offers. It relies on the tutorial and the map
 * window being there already, so it has to follow both the map and the career features.
 */
#include "app/features/features.h"
#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "map/window/map_window.h"
#include "platform/json/config.h"
#include "services/offers/offer_windows.h"
#include "services/offers/timed_offer_notification.h"
#include "services/purchases/ads_manager.h"
#include "services/purchases/iap_controller.h"
#include "services/shop/shop_window.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

void AddShop(Node& scene, UIManager& ui) {
    ConnectHooks<PurchaseHooks>(scene.Add<IAPController>());
    AdsManager& ads = scene.Add<AdsManager>();
    ConnectHooks<RewardedAdHooks>(ads);
    // The ads manager only announces the refund; the inventory is what books the amount.
    ads.refundGranted.Subscribe(ads, [](int amount) { InventoryManager::Instance().OnRefundGranted(amount); });

    // One offer object is shared by the shop, the popup and the map's notification, so the three
    // show the same state.
    TimedOffer& welcomePack = scene.Add<TimedOffer>(Config<OffersConfig>().welcomePack);
    ConnectHooks<ShopViewHooks>(ui.AddView<ShopWindow>(UIManager::View::Shop, welcomePack));
    auto& welcomePopup = ui.AddWindow<WelcomePackPopup>(UiLayer::Popups, welcomePack);
    // Subscribed for a single call, so a second raise of the event does not bring the popup's
    // handler back.
    TutorialFSM::Instance().Finished.SubscribeOnce(welcomePopup,
                                                   [&welcomePopup] { welcomePopup.OnTutorialFinished(); });
    ui.AddWindow<OneTimeOfferWindow>(UiLayer::Popups, scene.Add<OneTimeOffer>(Config<OffersConfig>().oneTimeOffer));
    MapWindow::Instance().AddNotification<TimedOfferNotification>(welcomePack);
}

}  // namespace

void AddServices(Node& scene, UIManager& ui) {
    AddShop(scene, ui);
}

}  // namespace torvane
