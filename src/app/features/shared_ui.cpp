/*
 * Adds the bars, dialogs and popups that other features lean on, such as the bottom bar whose
 * badges they set. That is why it runs before the rest of them.
 */
#include "app/features/features.h"
#include "ui/dialogs/confirm_popup.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/game_notices.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/hud/bottom_hud.h"
#include "ui/hud/top_hud.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

void AddSharedUi(Node& scene, UIManager& ui) {
    ui.AddWindow<TopHud>(UiLayer::Bars);
    ConnectHooks<BottomBarHooks>(ui.AddWindow<BottomHud>(UiLayer::Bars));
    ConnectHooks<GemRewardHooks>(ui.AddWindow<RewardWindow>(UiLayer::Popups));
    // The role lets other code ask the UI for this popup without knowing its class.
    ui.SetRole(UIManager::Role::ConfirmPopup, ui.AddWindow<ConfirmPopup>(UiLayer::Dialogs));
    ui.AddWindow<DialogWindow>(UiLayer::Dialogs);
    ui.AddWindow<CharacterDialogPopup>(UiLayer::Guide);
    scene.Add<GameNotices>(ui);
}

}  // namespace torvane
