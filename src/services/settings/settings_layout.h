// The look of the settings window: sound and vibration, the account's buttons, and the line for support requests.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

class Slider;
class Toggle;

struct SettingsLayout {
    kit::ModalParts modal{};
    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;
    Toggle* vibrationsCheckbox = nullptr;
    // The icons of those two rows, which are the debug panel's hidden entrance.
    Button* soundDebugButton = nullptr;
    Button* vibrationsDebugButton = nullptr;

    SolidButton* facebookButton = nullptr;
    SolidButton* appleLoginOption = nullptr;
    Button* restorePurchasesButton = nullptr;
    Button* privacyButton = nullptr;
    Button* accountButton = nullptr;
    Label* buildInfo = nullptr;
};

SettingsLayout BuildSettingsLayout(Widget& root);

// A white row with a symbol, a text and a chevron, as the settings and their panels list their choices.
Button& BuildMenuRow(Widget& parent, std::string_view glyph, std::string text, Color color = theme::kBrand);

}  // namespace torvane
