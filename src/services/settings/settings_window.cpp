/*
 * Connects the settings widgets to the saved settings, the backend and two sub-panels. Awake wires
 * the handlers once; each showing then loads the stored values into the controls, and a change by
 * the player goes straight to SaveData, so there is no apply step. Hiding logs the values as they
 * then stand. The map camera is held still while the window is open.
 */
#include "services/settings/settings_window.h"

#include "core/hooks/purchase_hooks.h"
#include "core/settings/save_data.h"
#include "platform/kit/slider.h"
#include "platform/kit/toggle.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/device/device.h"
#include "services/backend/play_fab_manager.h"
#include "services/settings/accounts_panel.h"
#include "services/settings/privacy_panel.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "Settings";

}  // namespace

void SettingsWindow::Awake() {
    // The panels are created before the handlers are set, so the privacy and account buttons can
    // use these pointers without a check.
    accountsPanel = &Add<AccountsPanel>();
    privacyPanel = &Add<PrivacyPanel>();

    layout.modal.close->OnClick(*this, [this] { Hide(); });
    layout.modal.dimmer->tapped.Subscribe(*this, [this] { Hide(); });
    layout.musicSlider->changed.Subscribe(*this, SaveData::SetMusicVolume);
    layout.soundSlider->changed.Subscribe(*this, SaveData::SetSoundVolume);
    layout.vibrationsCheckbox->changed.Subscribe(*this, SaveData::SetVibrations);
    layout.soundDebugButton->OnClick(*this, [this] { CountDebugTap('S'); });
    layout.vibrationsDebugButton->OnClick(*this, [this] { CountDebugTap('V'); });

    layout.facebookButton->OnClick(*this, [this] { FacebookButton(); });
    layout.appleLoginOption->OnClick(*this, [] { PlayFabManager::Instance().AppleAuthenticate(); });
    layout.restorePurchasesButton->OnClick(*this, [] { Hooks<PurchaseHooks>().RestorePurchases(); });
    layout.privacyButton->OnClick(*this, [this] { privacyPanel->Show(); });
    layout.accountButton->OnClick(*this, [this] { accountsPanel->ShowPanel(); });
}

void SettingsWindow::OnWillShow() {
    Window::OnWillShow();
    Hooks<MapViewHooks>().EnableCameraMovement(false);
    layout.vibrationsCheckbox->SetOn(SaveData::Vibrations());
    // Without notifying, since filling in the stored value would otherwise come back through the
    // changed event and be saved again.
    layout.soundSlider->SetValueWithoutNotify(SaveData::SoundVolume());
    layout.musicSlider->SetValueWithoutNotify(SaveData::MusicVolume());
    debugTapsMatched = 0;
    // A login finishes some time after the tap, so the account texts are refreshed by this event
    // as well as right away. Each showing subscribes anew, which is why the subscription is tied
    // to whileShown and not to the window.
    PlayFabManager::Instance().userFacebookAuthenticated.Subscribe(whileShown, [this] { RefreshAccount(); });
    RefreshAccount();
    accountsPanel->HidePanel();
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName});
}

void SettingsWindow::OnWillHide() {
    Window::OnWillHide();
    // Undoes the call in OnWillShow; without it the map would stay locked after the window closes.
    Hooks<MapViewHooks>().EnableCameraMovement(true);
    // Logged once on closing, so that dragging a slider does not send a record for each step.
    AnalyticsManager::Instance().LogUserSettings(
        {.sound = SaveData::SoundVolume(), .music = SaveData::MusicVolume(), .vibrations = SaveData::Vibrations()});
    AnalyticsManager::Instance().LogPopupExit(kPopupName);
}

void SettingsWindow::FacebookButton() {
    PlayFabManager& backend = PlayFabManager::Instance();
    // After a login the event refreshes the texts; the logout is followed by a refresh here
    // instead.
    if (!backend.IsFacebookLoggedIn()) return backend.FacebookAuthenticate();
    backend.FacebookLogout();
    RefreshAccount();
}

void SettingsWindow::RefreshAccount() {
    const PlayFabManager& backend = PlayFabManager::Instance();
    layout.facebookButton->SetText(backend.IsFacebookLoggedIn() ? "Facebook log out" : "Log in with Facebook");
    layout.buildInfo->SetText(fmt::format("v:{}<br>Device ID: {}<br>Player ID: {}", BuildSettings::Instance().version,
                                          Device::Instance().UniqueId(), backend.GetPlayFabId()));
}

void SettingsWindow::CountDebugTap(char icon) {
    const std::string& sequence = BuildSettings::Instance().debugPanelTaps;
    // An empty sequence turns the entrance off. Without this return the size check below would let
    // a single tap through, as 0 is not less than 0.
    if (sequence.empty()) return;
    // Taps must match in order, and a wrong one sets the count back to 0. With a sequence of SSV,
    // the taps S, S and V take the count to 1, 2 and 3, which is the full length.
    debugTapsMatched = sequence[debugTapsMatched] == icon ? debugTapsMatched + 1 : 0;
    if (debugTapsMatched < sequence.size()) return;
    // Reset before the event is raised, so that the next tap starts again at the first character
    // and the index stays inside the string.
    debugTapsMatched = 0;
    debugPanelRequested.Raise();
}

}  // namespace torvane
