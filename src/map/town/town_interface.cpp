/*
 * Translates between the town and the interface. Taps on buildings come in through Open and become
 * a view change, an event or a window, while the view side drives the map through thin calls that
 * pass straight to MapManager. It keeps no state of its own beyond the reference to the map, which
 * must outlive it.
 */
#include "map/town/town_interface.h"

#include "map/customization/customization_window.h"
#include "map/town/map_manager.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

void TownInterface::Open(InteractiveBuilding::Opens what) {
    using Opens = InteractiveBuilding::Opens;
    using View = UIManager::View;
    UIManager& ui = UIManager::Instance();
    switch (what) {
        case Opens::Bartering:
            return ui.SetView(View::Bartering, "Map");
        case Opens::Garage:
            return ui.SetView(View::Garage, "Map");
        case Opens::Auctions:
            return ui.SetView(View::Auctions, "Map");
        case Opens::Museum:
            return ui.SetView(View::Museum, "Map");
        case Opens::Advertising:
            // Advertising has no view to switch to here; whoever subscribes to the event decides
            // what to open.
            return advertisingRequested.Raise();
        case Opens::Customization:
            // The window is made current before it is shown, so code that runs during Show already
            // finds it there.
            ui.currentWindow = CustomizationWindow::Instance();
            return CustomizationWindow::Instance().Show(true);
    }
}

// A bubble with a hole does not count, because the hole is there to let the player reach something
// in the town.
bool TownInterface::IsBubbleShownWithoutHole() const {
    const CharacterDialogPopup& bubble = CharacterDialogPopup::Instance();
    return bubble.IsActive() && !bubble.HoleEnabled();
}

void TownInterface::ShowAssistantHint(const std::string& text, const Action& onClose) {
    CharacterDialogPopup::Instance().Show({.text = text, .closePopupCallback = onClose});
}

bool TownInterface::IsMapInTransition() const {
    return map.isInTransition;
}

void TownInterface::ShowMap() {
    map.Show();
}

void TownInterface::HideMap() {
    map.Hide();
}

void TownInterface::SetMapIntroduced(bool introduced) {
    map.mapIntroduced = introduced;
}

void TownInterface::EnableCameraMovement(bool enabled) {
    enabled ? map.EnableTouchCameraMovement() : map.DisableTouchCameraMovement();
}

}  // namespace torvane
