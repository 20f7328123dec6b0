// Offers the player's invitation link, and pays out the gems that invitations have earned. Owned by UIManager's popup
// layer.
#pragma once

#include "platform/runtime/registry.h"
#include "services/invitations/friends_invite_layout.h"
#include "ui/windows/popup_window.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

class FriendsInviteWindow : public PopupWindow, public Singleton<FriendsInviteWindow>, public InviteRewardHooks {
public:
    FriendsInviteWindow();

    void TryGetInviteRewards() override;
    void ShowInfo();
    void ShowReferralReward(bool wasUserInvited, int rewardAmount);

private:
    void OnShown() override;
    void ShowPanel(bool isReward);
    Routine ShowRewardAfterTutorial(bool wasUserInvited, int rewardAmount);
    void InviteButton();
    void ClaimButton();

    FriendsInviteLayout layout;
    int currentReward = 0;
};

}  // namespace torvane
