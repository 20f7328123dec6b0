/*
 * Fills one of two notes, the popup or the dialog, and shows it alone in the same window. Both
 * buttons end in OkButton, which closes the window, reports a tutorial action through the hooks
 * and then runs the popup's callback, if there is one. That callback is shared state: each Show
 * method replaces it.
 */
#include "career/tutorial/tutorial_dialog_window.h"

#include "core/hooks/tutorial_hooks.h"

namespace torvane {

TutorialDialogWindow::TutorialDialogWindow() : layout(BuildTutorialDialogLayout(*this)) {
    layout.popup.button->OnClick(*this, [this] { OkButton(); });
    layout.dialog.button->OnClick(*this, [this] { OkButton(); });
}

void TutorialDialogWindow::ShowPopup(TutorialPopup popup) {
    layout.popup.title->SetActive(!popup.title.empty());
    layout.popup.title->SetText(popup.title);
    layout.popup.message->SetText(popup.message);
    layout.popup.button->SetText(popup.button);
    layout.popup.button->SetInteractable(!popup.delayButton);
    popupButtonCallback = std::move(popup.callback);
    ShowOnly(layout.popup, popup.position == TutorialPopup::Position::Bottom ? 340 : -21, popup.guideArt);
    if (popup.delayButton) whileShown.After(0.3f, [this] { layout.popup.button->SetInteractable(true); });
}

void TutorialDialogWindow::ShowDialog(const TutorialDialog& dialog) {
    using enum TutorialDialog::Position;
    layout.dialog.message->SetText(dialog.message);
    layout.dialog.button->SetActive(!dialog.button.empty());
    layout.dialog.button->SetText(dialog.button);
    layout.dialog.guide->SetActive(dialog.showGuide);
    // Both buttons run the stored callback, so one left by an unanswered popup must not fire from
    // this dialog.
    popupButtonCallback = {};
    ShowOnly(layout.dialog, dialog.position == Top ? -600 : dialog.position == Bottom ? 600 : 0, dialog.guideArt);
}

void TutorialDialogWindow::HideDialog() {
    layout.dialog.root->SetActive(false);
}

void TutorialDialogWindow::ShowOnly(const TutorialDialogLayout::Note& note, float y, const std::string& guideArt) {
    // Compares addresses, so `note` has to be a member of this window's own layout; a copy of the
    // popup's note would be taken for the dialog.
    const bool isPopup = &note == &layout.popup;
    layout.background->SetActive(isPopup);
    layout.popup.root->SetActive(isPopup);
    layout.dialog.root->SetActive(!isPopup);
    note.root->CenterAt(anchor::kCenter, {0, y});
    if (!guideArt.empty()) note.guide->SetArt(guideArt);
    Show();
}

void TutorialDialogWindow::OkButton() {
    // Put away first: the next action may show another one.
    const Action callback = std::exchange(popupButtonCallback, {});
    layout.background->SetActive(false);
    Hide();
    // The hook runs before the popup's own callback. A popup shown from the hook stores its
    // callback afresh, and the one taken out above still runs.
    Hooks<TutorialHooks>().PerformNextTutorialAction();
    if (callback) callback();
}

}  // namespace torvane
