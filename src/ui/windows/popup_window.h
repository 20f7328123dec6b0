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
    // Hides it when it is up, and takes the request back when it still waits its turn. Hide() alone leaves a waiting
    // popup in the queue, to come up later; this is for a caller to whom it would then mean nothing.
    void Withdraw();

protected:
    // Shows it whatever the queue holds.
    void ForceShow() { Window::Show(); }
    void OnHidden() override;
    void OnDestroy() override { LeaveQueue(); }

private:
    void LeaveQueue();
};

}  // namespace torvane
