/*
 * Asks again whether the badge belongs on the map whenever a show finishes, its reward is claimed
 * or a classic car is unlocked, and hides it when a show starts.
 */
#include "map/car_show/car_show_notification.h"

#include "core/inventory/inventory_manager.h"
#include "map/car_show/museum_manager.h"
#include "platform/kit/kit.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

CarShowNotification::CarShowNotification() : OnMapNotification("CarShowNotification", theme::kGems, "icons/car_show") {
    layout.title->SetText("Car Show");
}

void CarShowNotification::Initialize() {
    CarShowData& show = InventoryManager::Profile().carShowData;
    show.CarShowStart.Subscribe(*this, [this] { Hide(); });
    for (Event<>* change :
         {&show.CarShowFinished, &show.CarShowRewardClaimed, &MuseumManager::Instance().NewClassicCarUnlocked}) {
        change->Subscribe(*this, [this] { TryShow(); });
    }
    OnMapNotification::Initialize();
}

bool CarShowNotification::CanShow() {
    return MuseumManager::IsCarShowAvailable();
}

void CarShowNotification::Show() {
    // CanShow does not look at the claim, so the badge also comes up over an unclaimed reward:
    // "finished!" then, and "ready!" once a new show can start.
    layout.status->SetText(InventoryManager::Profile().carShowData.isRewardClaimed ? "ready!" : "finished!");
    OnMapNotification::Show();
}

void CarShowNotification::OnClick() {
    UIManager::Instance().SetView(UIManager::View::Museum, "CarShowNotification");
}

}  // namespace torvane
