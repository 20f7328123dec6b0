// The settings, opened from the top bar. Owned by UIManager.
#pragma once

#include "platform/runtime/registry.h"
#include "services/settings/settings_layout.h"
#include "ui/hud/hud_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class AccountsPanel;
class PrivacyPanel;

class SettingsWindow : public Window, public Singleton<SettingsWindow>, public SettingsButtonHooks {
public:
    SettingsWindow() : layout(BuildSettingsLayout(*this)) {}

    void ShowSettings() override { Show(); }

    // The build's secret sequence has been tapped on the sound and vibration icons.
    Event<> debugPanelRequested;

private:
    void Awake() override;
    void OnWillShow() override;
    void OnWillHide() override;

    void FacebookButton();
    void RefreshAccount();
    void CountDebugTap(char icon);

    SettingsLayout layout;
    AccountsPanel* accountsPanel = nullptr;
    PrivacyPanel* privacyPanel = nullptr;
    std::size_t debugTapsMatched = 0;
};

}  // namespace torvane
