/*
 * Adds the leaderboard, the session summary and the invitations, and gives the first and last of
 * them a role and hooks through which other folders open them.
 */
#include "app/features/features.h"
#include "map/town/town_view.h"
#include "services/invitations/friends_invite_window.h"
#include "services/leaderboard/last_session_summary_window.h"
#include "services/leaderboard/leaderboard_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

void AddSocial(UIManager& ui) {
    auto& leaderboards = ui.AddWindow<LeaderboardWindow>(UiLayer::Panels);
    ui.SetRole(UIManager::Role::Leaderboard, leaderboards);
    ConnectHooks<LeaderboardButtonHooks>(leaderboards);
    // Needs the town view, so the map must have been added earlier.
    TownView::Instance().HideBehind(leaderboards);
    ui.AddWindow<LastSessionSummaryWindow>(UiLayer::Popups);
    auto& invitations = ui.AddWindow<FriendsInviteWindow>(UiLayer::Popups);
    ui.SetRole(UIManager::Role::FriendsInvite, invitations);
    ConnectHooks<InviteRewardHooks>(invitations);
}

}  // namespace torvane
