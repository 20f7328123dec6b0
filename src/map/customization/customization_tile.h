// One logo or billboard in the customization window's lists. The window owns it.
#pragma once

#include "map/customization/customization_layout.h"

namespace torvane {

class CustomizationTile : public Button {
public:
    CustomizationTile(CustomizationType customizationType, const CustomizationOption& option);

    // Brings the badges up to date.
    void Show();
    void SetOutline(bool on) { layout.outline->SetActive(on); }

    const CustomizationOption& option;
    // Not raised for an option that is locked.
    Event<> chosen;

private:
    void CustomizationTileButton();

    CustomizationType customizationType;
    CustomizationTileLayout layout;
    Tween lockedNote;
};

}  // namespace torvane
