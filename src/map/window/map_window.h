// The window of the Map view: a clear layer over the town with the badges, the floating character and the haggling
// popup. One for the main scene, under the UIManager.
#pragma once

#include "map/town/map_hooks.h"
#include "map/window/on_map_notification.h"
#include "ui/windows/window.h"

namespace torvane {

class FloatingCharacter;
class NegotiationsPopupV2;

class MapWindow : public Window, public Singleton<MapWindow>, public MapWindowHooks {
public:
    MapWindow();

    // Below those added before.
    template <std::derived_from<OnMapNotification> T, class... Args>
    T& AddNotification(Args&&... args) {
        return layout.notificationIcons->Add<T>(std::forward<Args>(args)...);
    }

    void ShowFloatingElements(bool show);
    // What stands over the town: the badges and the floating character.
    std::array<Widget*, 2> FloatingAreas() const { return {layout.notificationIcons, layout.characterIconsWrap}; }
    // Not for a player of the first two levels.
    void ShowMayorIcon();
    // Once the harbour's auction window has closed.
    void ShowMayorIconAfterPortTutorial();

    void HideFloatingElements() override { ShowFloatingElements(false); }
    void ShowNegotiations(MapCar& mapCar) override;
    void HideNegotiations() override;
    int ClientFaceCount() const override;

    FloatingCharacter* floatingCharacter = nullptr;
    NegotiationsPopupV2* negotiationsPopupV2 = nullptr;

private:
    void OnWillShow() override;
    void OnWillHide() override;
    Routine WaitForPortThenShowMayor();

    MapWindowLayout layout;
    Task showMayorAfterPort;
};

}  // namespace torvane
