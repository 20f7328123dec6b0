/*
 * Swaps two labels over the hall. Awake builds both hidden, and Start hooks them to the show's
 * events and then sets the state that the saved show is in. A running show has the countdown and
 * the stars; otherwise they go, and the reward button appears if there is something to claim. The
 * payout itself is left to MuseumManager.
 */
#include "map/car_show/museum.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/buildings/interactive_building.h"
#include "map/car_show/museum_manager.h"
#include "map/town/map_manager.h"
#include "map/town/town_view.h"
#include "platform/kit/kit.h"
#include "platform/scene3d/particles3d.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {
namespace {

// In canvas units: clear of the building's name, at every zoom.
constexpr Vec2 kAboveName{0, -108};

CarShowData& Show() {
    return InventoryManager::Profile().carShowData;
}

ParticleStyle3D Stars() {
    ParticleStyle3D style = ParticleStyle3D::Aura();
    style.area = {12, 1, 8};
    style.velocity = {0, 4, 0};
    style.startRadius = 1.1f;
    style.endRadius = 0.4f;
    style.lifetime = 2;
    style.perSecond = 12;
    return style;
}

}  // namespace

void Museum::Awake() {
    const InteractiveBuilding& hall = *MapManager::Instance().FindBuilding("museum");
    starsParticle = &Add<Particles3D>(Stars(), hall.box.Center() + Vec3(0, 5, 0));

    TownView& view = TownView::Instance();
    countdownText = &view.AddLabel(hall.labelAt, "");
    // The parent holds the text and the icon together, so switching it hides or shows both.
    Widget& countdown = countdownText->ParentWidget()->At(anchor::kBottom, kAboveName).Inactive();
    kit::Icon(countdown, "icons/clock", 44).SetSiblingIndex(0);

    rewardText = &view.AddLabel(hall.labelAt, "", Guard([this] { ClaimRewardButton(); })).FontSize(44);
    Widget& claim =
        rewardText->ParentWidget()->Named("ClaimAtHall").Height(92).At(anchor::kBottom, kAboveName).Inactive();
    kit::Heading(claim, "CLAIM").FontSize(40).Tint(theme::kGems).SetSiblingIndex(0);
    kit::Icon(claim, "icons/gem", 56);
    claim.TweenScale(1.08f, 0.5f).Eased(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void Museum::Start() {
    Show().CarShowStart.Subscribe(*this, [this] { OnCarShowStart(); });
    Show().CarShowFinished.Subscribe(*this, [this] { OnCarShowFinished(); });
    Show().CarShowRewardClaimed.Subscribe(*this, [this] { rewardText->ParentWidget()->SetActive(false); });
    // An event tells of a change alone, so the state at startup is set by hand. With no show
    // active the finished branch runs, and hides the button if the reward has been claimed.
    Show().isActive ? OnCarShowStart() : OnCarShowFinished();
}

void Museum::OnCarShowStart() {
    const auto showTime = [this] { countdownText->SetText(Utility::GetTimeString_HH_MM_SS(Show().timeLeftInSeconds)); };
    showTime();
    MuseumManager::Instance().countDownChanged.Subscribe(*this, showTime);
    countdownText->ParentWidget()->SetActive(true);
    starsParticle->Play();
}

void Museum::OnCarShowFinished() {
    // OnCarShowStart subscribes anew for every show, so without this a second show would update
    // the text twice per tick.
    MuseumManager::Instance().countDownChanged.Unsubscribe(*this);
    rewardText->SetText(std::to_string(Show().reward));
    // The first reward is claimed inside, with the assistant.
    rewardText->ParentWidget()->SetActive(InventoryManager::Profile().carShowClaimRewardsIntroduced &&
                                          !Show().isRewardClaimed);
    countdownText->ParentWidget()->SetActive(false);
    starsParticle->Stop();
}

void Museum::ClaimRewardButton() {
    // A second tap gets false, as the reward is then marked as claimed, and so starts neither the
    // animation nor the log entry.
    if (!MuseumManager::ClaimCarShowReward()) return;
    RewardHelper::ShowPremiumCurrency(Show().reward, TownView::Instance());
    AnalyticsManager::Instance().LogCustomEvent("car-show-reward-claim", MuseumManager::GetCarShowReward());
}

}  // namespace torvane
