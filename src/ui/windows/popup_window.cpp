#include "ui/windows/popup_window.h"

#include "platform/runtime/registry.h"

namespace torvane {
namespace {

// A popup takes itself out before it is freed.
struct PopupQueue {
    std::vector<PopupWindow*> popupList;
};

std::vector<PopupWindow*>& PopupList() {
    return PerGame<PopupQueue>().popupList;
}

}  // namespace

void PopupWindow::TryShow() {
    if (IsQueued()) return;
    PopupList().push_back(this);
    if (PopupList().size() == 1) ForceShow();
}

bool PopupWindow::IsQueued() const {
    return std::ranges::count(PopupList(), this) > 0;
}

void PopupWindow::Withdraw() {
    if (IsShown()) return Hide();
    // The head is up or on its way out; only one that waits can simply leave.
    std::vector<PopupWindow*>& popups = PopupList();
    if (!popups.empty() && popups.front() != this) std::erase(popups, this);
}

void PopupWindow::OnHidden() {
    Window::OnHidden();
    LeaveQueue();
}

void PopupWindow::LeaveQueue() {
    std::vector<PopupWindow*>& popups = PopupList();
    const bool wasHead = !popups.empty() && popups.front() == this;
    std::erase(popups, this);
    // A destroyed successor passes the turn on when it is freed.
    if (wasHead && !popups.empty() && popups.front()->IsAlive()) popups.front()->ForceShow();
}

}  // namespace torvane
