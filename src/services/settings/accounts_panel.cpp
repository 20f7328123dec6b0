/*
 * The panel builds its card once, and deleting takes two steps: the button asks for confirmation,
 * and a yes opens the web page where the deletion is requested.
 */
#include "services/settings/accounts_panel.h"

#include "platform/host/desktop.h"
#include "platform/kit/kit.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/links/web_pages.h"

namespace torvane {

AccountsPanel::AccountsPanel() {
    // Built inactive, so it stays hidden until ShowPanel.
    const kit::ModalParts modal = kit::Modal(Fill().Inactive(), "Account", theme::kWarm, 880);
    Widget& card = kit::Card(*modal.body, 24, 44);
    kit::Icon(card, "icons/cloud", 180).AlignSelf(Align::Center);
    kit::Body(card, "Your account keeps a copy of your progress. You can ask for it to be deleted on our web page.")
        .Centered();
    kit::Button(*modal.body, "DELETE ACCOUNT", theme::kStop)
        .Icon("glyphs/trash")
        .Named("account-delete")
        .OnClick(*this, [this] { DeleteAccountButton(); });
    modal.close->OnClick(*this, [this] { HidePanel(); });
    modal.dimmer->tapped.Subscribe(*this, [this] { HidePanel(); });
}

void AccountsPanel::DeleteAccountButton() {
    constexpr float kFrameHeight = 770;
    // Nothing is deleted in the game itself. Agreeing just opens the page and leaves the panel
    // open, while declining closes it. The declining callback uses this panel, hence the Guard
    // around it; the other captures nothing.
    DialogWindow::Instance().Show(
        "Please be advised that deleting your account will completely and irreversibly remove your progress and "
        "virtual goods or currency.<br><br>Do you wish to continue?<br> ",
        "Account deletion", [] { Desktop::Instance().OpenUrl(WebPageUrl(kDeleteAccountPage)); },
        Guard([this] { HidePanel(); }), "YES", "NO", kFrameHeight);
    DialogWindow::Instance().SetPicture("icons/warning");
}

}  // namespace torvane
