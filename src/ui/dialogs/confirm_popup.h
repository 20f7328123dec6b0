// Asks the player before gems are spent. It is not queued. Owned by UIManager's dialog layer.
#pragma once

#include "platform/runtime/registry.h"
#include "ui/dialogs/dialog_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class ConfirmPopup : public Window, public Singleton<ConfirmPopup> {
public:
    ConfirmPopup();

    // The callback does the spending.
    void Show(std::string messageText, Action callback, int gemsToSpend);

private:
    // Shown with what it says; the bare Show of a window is not for callers.
    using Window::Show;

    void OnWillHide() override;
    void Confirm();

    DialogLayout layout;
    Action confirmCallback;
};

}  // namespace torvane
