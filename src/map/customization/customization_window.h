// Where the player names the dealership and picks or buys its logo and billboard. One for the main scene, under the
// UIManager.
#pragma once

#include "map/customization/customization_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class CustomizationWindow : public Window, public Singleton<CustomizationWindow> {
public:
    CustomizationWindow();

    void Initialize() override;
    using Window::Show;
    void Show(bool shouldOpenLogoCustomization);

private:
    // One of the two tabs.
    struct Panel {
        CustomizationType type;
        const CustomizationPanelLayout& layout;
        // Null for a billboard until the player has chosen one.
        const CustomizationOption* selection = nullptr;
    };

    void OnWillShow() override;
    void OnWillHide() override;

    void OpenPanel(bool shouldOpenLogoCustomization);
    static void RefreshTiles(const Panel& panel);
    static void Select(Panel& panel, const CustomizationOption* option);
    void ShowName(const std::string& dealershipName);
    void ApplyButton();
    void ApplyBillboardButton();
    // Runs `use` once the selection is the player's, which may take a purchase.
    void AcquireThen(const Panel& panel, const Action& use);

    CustomizationLayout layout;
    Panel logos{CustomizationType::Logo, layout.logo};
    Panel billboards{CustomizationType::Billboard, layout.billboard};
};

}  // namespace torvane
