/*
 * Shows the release note that belongs to the running version. The text begins as a general line
 * and is looked up in the remote configuration at Initialize, then again whenever that
 * configuration refreshes, so the wording can arrive after the window was built.
 */
#include "services/settings/whats_new_window.h"

#include "core/hooks/tutorial_hooks.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/save_data.h"
#include "platform/kit/kit.h"
#include "platform/services/device/build_settings.h"
#include "platform/widgets/scroll_list.h"
#include "ui/links/text_hyperlinks.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

void EnableMapCamera(bool enabled) {
    // The camera is touched just in the map view, so opening or closing the window elsewhere
    // leaves it alone.
    if (UIManager::Instance().CurrentView() == UIManager::View::Map)
        Hooks<MapViewHooks>().EnableCameraMovement(enabled);
}

}  // namespace

WhatsNewWindow::WhatsNewWindow() {
    const kit::ModalParts modal = kit::Modal(*this, "What's new");
    Widget& card = kit::Card(*modal.body, 24, 44);
    kit::Icon(card, "icons/megaphone", 180).AlignSelf(Align::Center);
    windowContentText = &card.Add<ScrollList>().Height(420).Content().Add<TextHyperlinks>("Fixes and improvements.");
    modal.close->OnClick(*this, [this] { Hide(); });
    kit::Button(*modal.body, "OK").Big().Named("whats-new-ok").OnClick(*this, [this] { Hide(); });
}

void WhatsNewWindow::Initialize() {
    PopupWindow::Initialize();
    SetContent();
    RemoteConfigManager::Instance().configRefreshed.Subscribe(*this, [this](const Parameters&) { SetContent(); });
}

void WhatsNewWindow::SetContent() {
    const auto& messages = RemoteConfigManager::Instance().parameters.whatsNewMessages;
    const auto message = messages.find(BuildSettings::Instance().version);
    // The messages are keyed by version. With no entry for this one the text stays as it was,
    // which at first is the line set in the constructor.
    if (message != messages.end()) windowContentText->SetRichText(message->second);
}

void WhatsNewWindow::TryShowWhatsNewWindow() {
    // Does not open the window. During the tutorial the current version is stored as the last one
    // saved; outside it nothing happens.
    if (IsTutorialRunning()) SaveData::SetLastSavedGameVersion(BuildSettings::Instance().version);
}

void WhatsNewWindow::OnWillShow() {
    PopupWindow::OnWillShow();
    EnableMapCamera(false);
}

void WhatsNewWindow::OnWillHide() {
    PopupWindow::OnWillHide();
    EnableMapCamera(true);
}

}  // namespace torvane
