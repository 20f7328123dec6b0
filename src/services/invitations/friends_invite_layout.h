// The invitation popup's two faces: the offer to invite, and a reward to claim.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct FriendsInviteLayout {
    Button* close;
    Widget* infoPanel;
    Button* invite;
    Widget* friendsRewardPanel;
    Label *title, *rewardAmount;
    Button* claim;
    Particles* confetti;
};

FriendsInviteLayout BuildFriendsInviteLayout(Widget& root, int gemsPerInvitation);

}  // namespace torvane
