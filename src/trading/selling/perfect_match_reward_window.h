// The chest that a client leaves after buying a car with everything they asked for. Its gift is granted as it closes.
// Owned by UIManager's popup layer.
#pragma once

#include "platform/runtime/registry.h"
#include "trading/selling/perfect_match_layout.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class PerfectMatchRewardWindow : public PopupWindow, public Singleton<PerfectMatchRewardWindow> {
public:
    PerfectMatchRewardWindow();

private:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void Update() override;

    Routine ShowReward();
    // Ends early when the player skips.
    Routine Wait(float seconds) const;
    void AnimateChest();

    PerfectMatchLayout layout;
    Tween chestAnimation;
    bool isRewardPremium = false;
    bool skipped = false;
};

}  // namespace torvane
