// The news of this version, as the remote configuration words it. Nothing in the game opens it at present. Owned by
// UIManager.
#pragma once

#include "platform/runtime/registry.h"
#include "ui/windows/popup_window.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

class TextHyperlinks;

class WhatsNewWindow : public PopupWindow, public Singleton<WhatsNewWindow>, public WhatsNewHooks {
public:
    WhatsNewWindow();

    void Initialize() override;
    // Notes that a new player has no news to catch up on.
    void TryShowWhatsNewWindow() override;

private:
    void OnWillShow() override;
    void OnWillHide() override;
    void SetContent();

    TextHyperlinks* windowContentText;
};

}  // namespace torvane
