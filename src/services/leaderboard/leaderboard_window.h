// Ranks the dealerships by lifetime profit or cars sold, among all players or among friends. Owned by UIManager's panel
// layer.
#pragma once

#include "platform/runtime/registry.h"
#include "services/backend/leaderboard.h"
#include "services/leaderboard/leaderboard_layout.h"
#include "ui/hud/hud_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class UserDetailsPanel;

class LeaderboardWindow : public Window, public Singleton<LeaderboardWindow>, public LeaderboardButtonHooks {
public:
    LeaderboardWindow();

    // Opens that player's card, under the picture and name of their row.
    void RequestUserDetails(const std::string& playFabId, Sprite facebookAvatar, std::string userName);

    bool IsLeaderboardShown() const override { return IsShown(); }
    void ShowLeaderboard() override { Show(); }
    void CloseLeaderboard() override { Hide(); }

private:
    void OnWillShow() override;
    void OnWillHide() override;
    void SubscribeToBackend();
    void PickBoard(int index);
    void RequestLeaderboard(bool isFriends);
    void OnLeaderboardLoaded(const Leaderboard& board, bool isFriends);
    void ShowNotice(std::string text);

    LeaderboardLayout layout;
    UserDetailsPanel& userDetailsPanel;
    Leaderboard* currentLeaderboard = nullptr;
    // What the list shows; a copy, since the backend client refills its boards also while the window is closed.
    std::vector<LbRow> rows;
    bool hasOwnRow = false;
    bool isUserInitialized = false;
    Sprite requestedUserFacebookAvatar;
    std::string requestedUserName;
};

}  // namespace torvane
