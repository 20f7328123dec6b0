// A window that waits its turn: all popups of a game share one first-in first-out queue, and only its head is visible.
#pragma once

#include "ui/windows/window.h"

namespace torvane {

class PopupWindow : public Window {
public:
    using Window::Window;

    // A popup that comes from the queue is shown without its override of this; set it up in OnWillShow.
    void Show() override { TryShow(); }
    void TryShow();
    // From the request until it has finished hiding.
    bool IsQueued() const;

protected:
    // Shows it whatever the queue holds.
    void ForceShow() { Window::Show(); }
    void OnHidden() override;
    void OnDestroy() override { LeaveQueue(); }

private:
    void LeaveQueue();
};

}  // namespace torvane
