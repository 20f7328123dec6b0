/*
 * Plays the opening of a gift chest and pays out what was in it. The reward is rolled before the
 * window appears, shown by the ShowReward routine and credited when the window hides. All three
 * steps go by isRewardPremium, so the amount shown is the amount paid. A press anywhere cuts the
 * remaining waits short through the shared skipped flag.
 */
#include "trading/selling/perfect_match_reward_window.h"

#include "core/inventory/inventory_manager.h"
#include "platform/kit/kit.h"
#include "platform/widgets/canvas.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

// The roll must be above this for a gem, so exactly 0.7 still gives cash. With an even roll from 0
// to 1 that is about three gems in ten.
constexpr float kPremiumFrom = 0.7f;
constexpr int kGems = 1;
constexpr int kCash = 1000;

}  // namespace

PerfectMatchRewardWindow::PerfectMatchRewardWindow() : layout(BuildPerfectMatchLayout(*this)) {
    layout.claimButton->OnClick(*this, [this] { Hide(); });
}

void PerfectMatchRewardWindow::OnWillShow() {
    PopupWindow::OnWillShow();
    // The window can be opened again, so the flag and the visible parts are put back to their
    // starting state.
    skipped = false;
    layout.title->SetActive(true);
    for (Widget* part : std::array<Widget*, 4>{layout.chest, layout.aura, layout.rewardPanel, layout.claimButton})
        part->SetActive(false);
    isRewardPremium = Rng().Value() > kPremiumFrom;
    layout.rewardImage->SetArt(isRewardPremium ? "icons/gem" : "icons/cash");
    layout.rewardText->SetText(isRewardPremium ? std::to_string(kGems) + " GEM" : "$" + std::to_string(kCash));
}

void PerfectMatchRewardWindow::OnShown() {
    PopupWindow::OnShown();
    whileShown.StartRoutine(ShowReward());
}

void PerfectMatchRewardWindow::Update() {
    // The flag stays set until the next opening, so one press skips every wait that is left and
    // not just the current one.
    if (GetCanvas().IsPointerDown()) skipped = true;
}

// Waits in real time, checking once a frame. When the reveal has been skipped it returns without
// waiting for a frame.
Routine PerfectMatchRewardWindow::Wait(float seconds) const {
    const double end = Time().RealTime() + seconds;
    while (!skipped && Time().RealTime() < end) co_await NextFrame();
}

Routine PerfectMatchRewardWindow::ShowReward() {
    co_await Wait(1);
    AudioManager::Play("pop1");
    AnimateChest();
    co_await Wait(1);
    // The pop and the shake take 0.35 + 0.6 = 0.95 seconds and fit into the wait, but a skip can
    // cut that short. Completing them here keeps them from working against the punch below.
    chestAnimation.Complete();
    layout.chest->SetArt("icons/chest_open");
    layout.chest->PunchScale(0.2f, 0.4f, 4);
    layout.confetti->Burst(60);
    AudioManager::Play("reward");
    layout.aura->SetActive(true);
    layout.title->SetActive(false);
    co_await Wait(0.5f);
    for (Widget* part : std::array<Widget*, 2>{layout.rewardPanel, layout.claimButton}) {
        part->SetActive(true);
        part->SetScale(0);
        part->TweenScale(1, 0.3f).Eased(Ease::OutBack);
    }
}

void PerfectMatchRewardWindow::AnimateChest() {
    Image& chest = *layout.chest;
    // The art is still the open chest if the window has been shown before.
    chest.SetArt("icons/chest");
    chest.SetActive(true);
    chest.SetScale(0);
    chestAnimation =
        Sequence(*this).Append(chest.TweenScale(1, 0.35f).Eased(Ease::OutBack)).Append(chest.ShakeRotation(12, 0.6f));
}

// The reward is paid here and not in the click handler, so closing the window in another way pays
// it too. The profile is saved after the wallet has changed, so that the save includes the reward.
void PerfectMatchRewardWindow::OnWillHide() {
    PopupWindow::OnWillHide();
    if (isRewardPremium) {
        Wallet::Instance().AddPremiumCurrency(kGems, true);
        RewardHelper::ShowPremiumCurrency(kGems, *layout.rewardPanel);
    } else {
        Wallet::Instance().AddSoftCurrency(kCash);
        RewardHelper::ShowSoftCurrency(kCash, *layout.rewardPanel);
    }
    InventoryManager::SaveProfile();
    AudioManager::Play("click");
}

}  // namespace torvane
