/*
 * Shows one challenge as a row and reacts to taps on it. Show fills the row from the authored
 * challenge and the player's status, while the tap handlers fetch both again by index from
 * MissionsManager, so they act on the current state. A tap leads to the claim if the challenge is
 * completed, otherwise to the view where it can be pursued, with a one-time explanation on early
 * levels. Claiming pays the reward here and then has MissionsManager record it.
 */
#include "career/missions/challenge_panel.h"

#include "career/challenges/missions_manager.h"
#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/storage/local_store.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/market/auctions_window.h"
#include "trading/market/car_style_filter.h"
#include "ui/car_cards/style_icon.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using enum ChallengeType;
using View = UIManager::View;

// Up to this shown level, the first tap on each kind of challenge explains it.
constexpr int kLastHintLevel = 2;

bool CallsClients(const Challenge& challenge) {
    return challenge.monetisationParameters.userAction == MonetisationAction::ClientSpeedUp;
}

// Buy and Sell take their icon from the style field even if no style is demanded. Customers and
// Advertising have no case and get the client icon.
std::string_view IconOf(const Challenge& challenge) {
    switch (challenge.type) {
        case Buy:
            return StyleIcon(challenge.buyParameters.style);
        case Sell:
            return StyleIcon(challenge.sellParameters.style);
        case Garage:
            return "icons/garage";
        case Monetisation:
            return CallsClients(challenge) ? "icons/client" : "icons/gavel";
        case GetProfit:
        case ReachProfit:
            return "icons/profit";
        case RepaintCar:
            return "icons/spray";
        case GarageContent:
            return StyleIcon(CarData::Style::Truck);
        default:
            return "icons/client";
    }
}

// Only a purchase tied to the map leads there; one from any source goes to the auctions. Sell,
// Customers and both profit types end up at the bartering view.
View PlaceOf(const Challenge& challenge) {
    switch (challenge.type) {
        case Buy:
            return challenge.buyParameters.source == BuySource::Map ? View::Map : View::Auctions;
        case Monetisation:
            return CallsClients(challenge) ? View::Bartering : View::Auctions;
        case Garage:
        case GarageContent:
            return View::Auctions;
        case RepaintCar:
            return View::Garage;
        case Advertising:
            return View::Map;
        default:
            return View::Bartering;
    }
}

// Profit targets are amounts of money and are formatted as prices; the others are plain counts
// such as "2/5".
std::string ProgressText(const Challenge& challenge, int amount) {
    if (challenge.type != GetProfit && challenge.type != ReachProfit)
        return fmt::format("{}/{}", amount, challenge.targetAmount);
    return Utility::FormatPrice(amount) + "/" + Utility::FormatPrice(challenge.targetAmount);
}

}  // namespace

ChallengePanel::ChallengePanel(int index) : challengeIndex(index), layout(BuildChallengeRow(*this)) {
    // The whole row is a button too, and it does the same as its "go" button.
    Named(fmt::format("challenge-{}", index)).OnClick(*this, [this] { RedirectButton(); });
    layout.go->Named(fmt::format("challenge-go-{}", index)).OnClick(*this, [this] { RedirectButton(); });
    layout.claim->Named(fmt::format("challenge-claim-{}", index)).OnClick(*this, [this] { ClaimRewardButton(); });
}

void ChallengePanel::Show(const Challenge& challenge, const ChallengeStatus& status) {
    SetActive(true);
    layout.icon->SetArt(IconOf(challenge));
    layout.description->SetText(challenge.Description());
    layout.rewardIcon->SetArt(challenge.reward.type == Reward::Type::SoftCurrency ? "icons/cash" : "icons/gem");
    layout.rewardAmount->SetText(std::to_string(challenge.reward.amount));
    // Progress of 3 towards 4 fills the bar to 0.75. Challenge::Validate demands a positive
    // target, which this division relies on.
    layout.bar->SetValue(static_cast<float>(status.currentAmount) / static_cast<float>(challenge.targetAmount));
    layout.progressText->SetText(ProgressText(challenge, status.currentAmount));
    // One of the three is visible at a time: the progress while open, the claim button once
    // completed, the check mark after the claim.
    layout.progress->SetActive(!status.isCompleted);
    layout.claim->SetActive(status.isCompleted && !status.isClaimed);
    layout.checkMark->SetActive(status.isClaimed);
}

void ChallengePanel::ClaimRewardButton() {
    // at() throws for an index beyond the list. The statuses are fitted to the challenges, so an
    // index that passes here is also valid for the unchecked access to the challenges below.
    const ChallengeStatus status = MissionsManager::ChallengeStatuses().at(challengeIndex);
    // A second claim is stopped here, before anything is paid; ClaimChallenge itself tests only
    // the index and the completion.
    if (status.isClaimed || !status.isCompleted) return;
    // The reward is copied and paid before the claim is recorded, because the last claim raises
    // the level and the same index then means a challenge of the next one.
    const Reward reward = MissionsManager::CurrentChallenges()[challengeIndex].reward;
    if (reward.type == Reward::Type::SoftCurrency) {
        RewardHelper::AddSoftCurrency(reward.amount, *layout.rewardIcon);
    } else {
        RewardHelper::AddPremiumCurrency(reward.amount, *layout.rewardIcon);
    }
    MissionsManager::Instance().ClaimChallenge(challengeIndex);
    AudioManager::Play("reward");
}

void ChallengePanel::RedirectButton() {
    // A tap on a row already claimed also ends here, and ClaimRewardButton then does nothing.
    if (MissionsManager::ChallengeStatuses().at(challengeIndex).isCompleted) return ClaimRewardButton();
    const Challenge& challenge = MissionsManager::CurrentChallenges()[challengeIndex];
    // The key is built from the type, so a second Buy challenge is not explained again.
    const std::string hintKey = "MISSION_HINT_" + NameOf(challenge.type);
    if (LocalStore::Instance().HasKey(hintKey) || InventoryManager::Profile().VisibleLevel() > kLastHintLevel) {
        return GoToChallenge(challenge);
    }
    // Noted before the dialog opens, so the hint counts as seen even if the player does not accept
    // it.
    LocalStore::Instance().SetInt(hintKey, 1);
    // The callback runs later and may hold the challenge by reference because that refers to the
    // authored config, not to a local copy or to the profile.
    CharacterDialogPopup::Instance().ShowChoice({.text = challenge.Description(), .acceptButtonText = "OK"},
                                                "Go to challenge",
                                                Guard([this, &challenge] { GoToChallenge(challenge); }));
}

void ChallengePanel::GoToChallenge(const Challenge& challenge) {
    const View place = PlaceOf(challenge);
    UIManager::Instance().SetView(place, "ChallengeRedirection");
    // The auctions are narrowed to the wanted style shortly after the switch of view. The style is
    // captured by value, since this function has returned by the time the delayed call runs.
    if (challenge.type == Buy && place == View::Auctions && challenge.buyParameters.styleSpecified) {
        After(0.1f,
              [style = challenge.buyParameters.style] { AuctionsWindow::Instance().Filter().SetFilterTo(style); });
    }
    if (challenge.type == Advertising) AdvertisingPanel::Instance().Show();
    AnalyticsManager::Instance().LogCustomEvent("challenge-redirect", NameOf(challenge.type));
}

}  // namespace torvane
