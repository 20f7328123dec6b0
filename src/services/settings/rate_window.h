// Asks whether the player likes the game, and then for a rating in the store or for their criticism. The missions
// window shows it after some level-ups. Owned by UIManager.
#pragma once

#include "career/missions/missions_window.h"
#include "platform/runtime/registry.h"
#include "services/settings/rate_layout.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class RateWindow : public PopupWindow, public Singleton<RateWindow>, public RateHooks {
public:
    RateWindow();

    void ShowRateWindow() override { Show(); }

private:
    enum class RateWindowState { Init, Feedback, RateMe };

    void OnWillShow() override;
    void OnWillHide() override;

    void SetState(RateWindowState state);
    void BackButton();
    void RateButton();
    void OnReviewFlowReady(bool succeeded);

    RateLayout layout;
    RateWindowState currentWindowState = RateWindowState::Init;
};

}  // namespace torvane
