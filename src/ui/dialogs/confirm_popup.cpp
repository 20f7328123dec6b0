/*
 * Fills the shared dialog layout with a question and two answers. Show stores the action, and the
 * confirm button runs it at most once before hiding the window; cancel just hides it.
 */
#include "ui/dialogs/confirm_popup.h"

#include "core/analytics/analytics_manager.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "ConfirmPopup";

}  // namespace

ConfirmPopup::ConfirmPopup() : layout(BuildDialogLayout(*this, "confirm", theme::kGems)) {
    layout.modal.frame->Height(670);
    layout.modal.title->SetText("Are you sure?");
    layout.SetPicture("icons/gem");
    layout.thirdOptionButton->SetActive(false);
    layout.cancelButton->SetText("CANCEL");
    layout.okButton->SetText("CONFIRM");
    layout.okButton->SetColor(theme::kGems);

    layout.okButton->OnClick(*this, [this] { Confirm(); });
    layout.cancelButton->OnClick(*this, [this] { Hide(); });
}

void ConfirmPopup::Show(std::string messageText, Action callback, int gemsToSpend) {
    Window::Show();
    confirmCallback = std::move(callback);
    layout.message->SetText(std::move(messageText));
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName, .gemsToSpend = gemsToSpend});
}

void ConfirmPopup::Confirm() {
    // The member is emptied before the call, so a second click finds nothing to run and cannot
    // spend again. An empty callback is skipped, and the window still hides.
    if (const Action callback = std::exchange(confirmCallback, {})) callback();
    Hide();
}

void ConfirmPopup::OnWillHide() {
    Window::OnWillHide();
    AnalyticsManager::Instance().LogPopupExit(kPopupName);
}

}  // namespace torvane
