// The bottom bar: a button for each main view, with its badge. The features feed their own badges. UIManager owns it.
#pragma once

#include "ui/hud/hud_layout.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

// The map button's badge: what waits for the player in town.
class MapButton {
public:
    void SetCarShowAvailable(bool available);
    void SetAvailableContainers(int count);

private:
    void UpdateCount() const;

    bool isCarShowAvailable = false;
    int availableContainers = 0;
};

class BottomHud : public Window, public Singleton<BottomHud>, public BottomBarHooks {
public:
    using View = UIManager::View;

    BottomHud();

    void Initialize() override;
    void ViewButton(View view);
    void SetSelectedButton(int index) override;
    // 0 hides the badge.
    void SetViewNotification(View view, int count) const;
    void SetCampaignSecondsLeft(int seconds) const;
    void RefreshMissionsBadge() const;

    // For the five views that have one.
    Button& ButtonOf(View view) const { return *TabOf(view).button; }
    Widget& LevelUpBadge() const { return *TabOf(View::Missions).icon; }
    MapButton& GetMapButton() { return mapButton; }

private:
    const BottomHudLayout::Tab& TabOf(View view) const { return layout.tabs.at(static_cast<std::size_t>(view)); }
    void ShowLevel() const;

    BottomHudLayout layout;
    MapButton mapButton;
};

}  // namespace torvane
