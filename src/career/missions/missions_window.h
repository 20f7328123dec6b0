// The career screen: the player's level and rank, the level's challenges and the perks. UIManager owns it.
#pragma once

#include "career/missions/missions_layout.h"
#include "platform/runtime/registry.h"
#include "ui/windows/window.h"

namespace torvane {

class ChallengePanel;

// RateWindow.
class RateHooks {
public:
    virtual ~RateHooks() = default;
    virtual void ShowRateWindow() {}
};

class MissionsWindow : public Window, public Singleton<MissionsWindow> {
public:
    MissionsWindow();

    void RefreshLogo();
    // Rows exist for the longest level; those that the current one does not need are inactive.
    ChallengePanel& ChallengeRow(int index) const { return *challengePanels.at(index); }

private:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

    void RefreshChallengePanels();
    void RefreshPerks();
    void SetLevel(int currentLevel);
    void OnLevelUp(int currentLevel);
    static void TryShowRatePopup(int level);

    MissionsLayout layout;
    std::vector<ChallengePanel*> challengePanels;
    std::vector<PerkLayout> perkPanels;
};

}  // namespace torvane
