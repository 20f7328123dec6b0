// The part of the settings from which the player has their account deleted. Owned by the settings window.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class AccountsPanel : public Widget {
public:
    AccountsPanel();

    void ShowPanel() { SetActive(true); }
    void HidePanel() { SetActive(false); }

private:
    void DeleteAccountButton();
};

}  // namespace torvane
