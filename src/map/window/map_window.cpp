/*
 * Runs the layer over the town: showing it lets touches move the camera, and hiding it takes that
 * away and closes the haggling popup. The badges and the floating character can be switched off
 * and on without hiding the window itself. Until a running tutorial has ended, showing the window
 * neither frees the camera nor brings up the mayor.
 */
#include "map/window/map_window.h"

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "map/haggling/negotiations_popup_v2.h"
#include "map/town/map_manager.h"
#include "map/window/unique_car_notification.h"
#include "trading/clients/character.h"
#include "ui/guide/floating_character.h"

namespace torvane {
namespace {

// Counted from 0.
constexpr int kMayorsFirstLevel = 2;

}  // namespace

MapWindow::MapWindow() : layout(BuildMapWindowLayout(*this)) {
    floatingCharacter = &layout.characterIconsWrap->Add<FloatingCharacter>();
    negotiationsPopupV2 = &Add<NegotiationsPopupV2>(*this);
    AddNotification<UniqueCarNotification>();
}

void MapWindow::OnWillShow() {
    Window::OnWillShow();
    if (IsTutorialRunning()) return;
    MapManager::Instance().EnableTouchCameraMovement();
    if (!InventoryManager::Profile().carShowStartIntroduced) ShowMayorIcon();
}

void MapWindow::OnWillHide() {
    Window::OnWillHide();
    MapManager::Instance().DisableTouchCameraMovement();
    // A wait still running would otherwise bring up the character after the window has hidden.
    showMayorAfterPort.Stop();
    negotiationsPopupV2->Hide(true);
}

void MapWindow::ShowFloatingElements(bool show) {
    layout.characterIconsWrap->SetActive(show);
    layout.notificationIcons->SetActive(show);
    for (OnMapNotification* badge : layout.notificationIcons->Children<OnMapNotification>()) {
        // A badge that is not initialised yet is passed over, as its own Initialize calls TryShow.
        // The others ask CanShow again, so a badge whose reason has gone stays hidden.
        if (badge->isInitialized) show ? badge->TryShow() : badge->Hide();
    }
}

void MapWindow::ShowMayorIcon() {
    if (InventoryManager::Profile().level >= kMayorsFirstLevel) floatingCharacter->Show(true);
}

void MapWindow::ShowMayorIconAfterPortTutorial() {
    // Calling again replaces the earlier wait, so two never run side by side.
    showMayorAfterPort.Stop();
    showMayorAfterPort = StartRoutine(WaitForPortThenShowMayor());
}

Routine MapWindow::WaitForPortThenShowMayor() {
    co_await Until([] { return !Hooks<MapHarbourHooks>().IsAuctionWindowShown(); });
    ShowMayorIcon();
}

void MapWindow::ShowNegotiations(MapCar& mapCar) {
    Show();
    negotiationsPopupV2->Show(&mapCar);
}

void MapWindow::HideNegotiations() {
    negotiationsPopupV2->Hide(true);
}

int MapWindow::ClientFaceCount() const {
    return Character::kLookCount;
}

}  // namespace torvane
