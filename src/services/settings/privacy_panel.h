// Leads to the privacy policy, the terms of service and, where the law asks for one, the consent form. Owned by the
// settings window.
#pragma once

#include "ui/windows/window.h"

namespace torvane {

class Button;

class PrivacyPanel : public Window {
public:
    PrivacyPanel();

    void Show() override;

private:
    Button* consentMenuButton;
};

}  // namespace torvane
