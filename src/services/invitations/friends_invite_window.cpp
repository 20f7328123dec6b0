/*
 * Keeps track of invitation gems from the backend's announcement until the player claims them, and
 * shares the player's link. An announced reward is first added to the local store, then waits for
 * the tutorial to end, and then joins currentReward, which is what the popup shows and pays.
 * ClaimButton empties that sum into the wallet and deletes the stored copies. TryGetInviteRewards
 * brings back what an earlier run left unclaimed.
 */
#include "services/invitations/friends_invite_window.h"

#include <fmt/format.h>

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/http/url.h"
#include "platform/runtime/saturating.h"
#include "platform/services/reporting/attribution_service.h"
#include "platform/services/sharing/share_sheet.h"
#include "platform/storage/local_store.h"
#include "services/backend/play_fab_manager.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

// The backend announces a reward only once, and the player may quit before claiming it.
const char* UnclaimedKey(bool wasUserInvited) {
    // One key for each kind of reward, so that a restored reward still gets the title that belongs
    // to it.
    return wasUserInvited ? "unclaimedInvitationBonus" : "unclaimedReferralBonus";
}

// The id goes into the query twice, and is escaped so that a reserved character in it cannot break
// the parameters apart.
std::string GetInviteUrl(const std::string& playFabId) {
    return Service<AttributionService>().ShortLink(fmt::format(
        "pid=user_invite&c=app-referral&is_retargeting=true&af_click_lookback=30d&af_sub1={0}&referrerId={0}",
        UrlEscape(playFabId)));
}

}  // namespace

FriendsInviteWindow::FriendsInviteWindow()
    : layout(BuildFriendsInviteLayout(*this, PlayFabManager::kGemsPerInvitation)) {
    layout.close->OnClick(*this, [this] { Hide(); });
    layout.invite->OnClick(*this, [this] { InviteButton(); });
    layout.claim->OnClick(*this, [this] { ClaimButton(); });
    PlayFabManager::Instance().referralRewardDue.Subscribe(*this, [this](bool wasUserInvited, int gems) {
        LocalStore& store = LocalStore::Instance();
        const char* key = UnclaimedKey(wasUserInvited);
        // Adds to what is already waiting: 20 stored and 30 announced leave 50. The sum is made in
        // 64 bits and then brought back into int range, so it cannot wrap to a negative number.
        store.SetInt(key, SaturateToInt(std::int64_t{store.GetInt(key)} + gems));
        // Passes on just the new gems, not the stored total, because ShowReferralReward does its
        // own adding up.
        StartRoutine(ShowRewardAfterTutorial(wasUserInvited, gems));
    });
}

void FriendsInviteWindow::TryGetInviteRewards() {
    for (const bool wasUserInvited : {true, false}) {
        const int bonus = LocalStore::Instance().GetInt(UnclaimedKey(wasUserInvited));
        if (bonus > 0) StartRoutine(ShowRewardAfterTutorial(wasUserInvited, bonus));
    }
    // Asked after the loop has read the store. The other way round, a reward announced during the
    // call would be stored, read back by the loop and shown twice.
    PlayFabManager::Instance().TryGetInviteRewards();
}

// An invited player is always a new one, and the popup would hold up those that the lessons wait for.
Routine FriendsInviteWindow::ShowRewardAfterTutorial(bool wasUserInvited, int rewardAmount) {
    while (IsTutorialRunning() || !IsTutorialCompleted()) co_await RealSeconds(1);
    ShowReferralReward(wasUserInvited, rewardAmount);
}

void FriendsInviteWindow::ShowInfo() {
    // A reward that a view switch swept away comes first.
    ShowPanel(currentReward > 0);
}

// Rewards that arrive before a claim pile up: 20 and then 30 show 50, under the title of the later
// one. The analytics event reports the single reward, here 30, and not the sum.
void FriendsInviteWindow::ShowReferralReward(bool wasUserInvited, int rewardAmount) {
    if (rewardAmount <= 0) return;
    currentReward = SaturateToInt(std::int64_t{currentReward} + rewardAmount);
    layout.title->SetText(wasUserInvited ? "Invitation bonus!" : "YOUR FRIEND HAS JOINED THE GAME!");
    layout.rewardAmount->SetText(std::to_string(currentReward));
    ShowPanel(true);
    AnalyticsManager::Instance().LogCustomEvent(
        "user-invite-reward", fmt::format("{}-{}", wasUserInvited ? "invitationBonus" : "referralBonus", rewardAmount));
}

void FriendsInviteWindow::ShowPanel(bool isReward) {
    layout.infoPanel->SetActive(!isReward);
    layout.friendsRewardPanel->SetActive(isReward);
    // The backend counts a reward as paid once it has announced it, so there is no way out but to claim it.
    layout.close->SetActive(!isReward);
    Show();
}

void FriendsInviteWindow::OnShown() {
    // The same popup also serves the plain offer, where currentReward is 0 and no confetti falls.
    if (currentReward > 0) layout.confetti->Burst(60);
}

void FriendsInviteWindow::InviteButton() {
    // Without an account id there is nobody to credit for the invitation, so no link is made.
    const std::string playFabId = PlayFabManager::Instance().GetPlayFabId();
    if (playFabId == PlayFabManager::kNoId) {
        DialogWindow::Instance().ShowError("You are not connected with our services. Please restart the game.",
                                           "Invite failed", "OK", {});
        return;
    }
    const SharedLink link{
        .title = "Torvane",
        .text = fmt::format("Play Torvane with me and get {} FREE gems!", PlayFabManager::kGemsPerInvitation),
        .url = GetInviteUrl(playFabId)};
    Service<ShareSheet>().Share(*this, link, [](ShareResult result) {
        AnalyticsManager::Instance().LogCustomEvent("user-invite-status", std::string(NameOf(result)));
    });
    // Logged as soon as the share sheet has been asked for, whatever the player does with it; the
    // outcome is logged separately by the callback above.
    AnalyticsManager::Instance().LogCustomEvent("user-invite-generated", playFabId);
}

void FriendsInviteWindow::ClaimButton() {
    // Takes the sum and sets it to zero in one step, so a second press would add 0 gems.
    Wallet::Instance().AddPremiumCurrency(std::exchange(currentReward, 0));
    // The saved profile and the deleted keys belong in one write. If the game stopped between the
    // two, the gems would either be lost or be offered again at the next start.
    LocalStore::Instance().WriteTogether([] {
        InventoryManager::SaveProfile();
        for (const bool wasUserInvited : {true, false}) LocalStore::Instance().DeleteKey(UnclaimedKey(wasUserInvited));
    });
    Hide();
}

}  // namespace torvane
