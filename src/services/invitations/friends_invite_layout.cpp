/*
 * Builds both faces of the invitation popup in one modal body and returns pointers to the parts
 * that the window drives. Neither face is hidden here, so the caller has to choose one before
 * showing the popup.
 */
#include "services/invitations/friends_invite_layout.h"

namespace torvane {
namespace {

using namespace theme;

// The rays are 900 across on a stage 380 high, so without the clipping they would spill over the
// text around the picture.
void AddPicture(Widget& panel, std::string_view art) {
    Widget& stage = panel.Add<Widget>().Height(380).Background(kSky, kCardRadius).ClipChildren();
    kit::Rays(stage, 900, kWhite);
    kit::Icon(stage, art, 310);
}

}  // namespace

FriendsInviteLayout BuildFriendsInviteLayout(Widget& root, int gemsPerInvitation) {
    const kit::ModalParts modal = kit::Modal(root, "Invite Friends", kGems);
    FriendsInviteLayout layout{};
    layout.close = modal.close;

    Widget& info = kit::Column(*modal.body, 32);
    layout.infoPanel = &info;
    AddPicture(info, "icons/friends");
    kit::Title(info, "<sprite index=1> " + std::to_string(gemsPerInvitation) + " for both of you!").Centered();
    kit::Body(info, "Send your link to a friend. When they join the game through it, each of you gets free gems.")
        .Centered();
    layout.invite = &kit::Button(info, "INVITE").Big().Icon("glyphs/share").Named("invite-share");

    Widget& reward = kit::Column(*modal.body, 32);
    layout.friendsRewardPanel = &reward;
    // The title and the amount start empty, because they depend on the reward; the window fills
    // them in before it shows this face.
    layout.title = &kit::Heading(reward, "").Wrapped().Centered();
    AddPicture(reward, "shop/gems_3");
    Widget& amount = kit::Row(reward, 16, Align::Center);
    kit::Icon(amount, "icons/gem", 96);
    layout.rewardAmount = &kit::Title(amount, "").FontSize(96).Tint(kGems);
    layout.claim = &kit::Button(reward, "CLAIM").Big().Named("invite-claim");
    layout.confetti = &kit::Confetti(root);
    return layout;
}

}  // namespace torvane
