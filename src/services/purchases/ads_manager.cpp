/*
 * A request stores which reward is wanted and starts a video; the reward itself comes later,
 * through the video service's rewardEarned event. That event brings no data, so the stored type
 * and refund amount decide what is granted. The completion is counted and reported first, then the
 * reward is given, and the profile is saved last so that it holds both.
 */
#include "services/purchases/ads_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "platform/runtime/saturating.h"
#include "platform/services/ads/rewarded_video_service.h"
#include "platform/services/device/build_settings.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auctions_manager.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

void SpeedUpClients() {
    BarteringManager::Instance().SpeedUpClients();
    AnalyticsManager::Instance().LogCustomEvent("client-speedup", "rewarded-ad");
}

void RefreshMarket() {
    AuctionsManager::Instance().SpeedUpNewAuctions(true);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Monetisation,
                                        MonetisationProgressParameters(MonetisationAction::AuctionsRefreshed));
    AnalyticsManager::Instance().LogCustomEvent("auctions-refresh", "rewardedAd");
}

}  // namespace

void AdsManager::Start() {
    RewardedVideoService& videos = Service<RewardedVideoService>();
    videos.Initialize(BuildSettings::Instance().adsApplicationKey);
    videos.ValidateIntegration();
    // Availability is remembered from this event and starts as false, so requests are turned down
    // until the service first reports a video.
    videos.availabilityChanged.Subscribe(*this, [this](bool available) { rewardedVideoAvailability = available; });
    videos.rewardEarned.Subscribe(*this, [this] { HandleUserEarnedReward(); });
}

void AdsManager::OnApplicationPause(bool paused) {
    Service<RewardedVideoService>().SetPaused(paused);
}

void AdsManager::ShowRewardedAd(RewardType type, int refundAmount) {
    AudioManager::Play("tick");
    rewardType = type;
    // Other reward types leave the stored amount alone; their callers' refundAmount is ignored.
    if (type == RewardType::Refund) amountToRefund = refundAmount;
    if (!rewardedVideoAvailability) return;
    AnalyticsManager::Instance().LogCustomEvent("rewarded-start", NameOf(type));
    Service<RewardedVideoService>().ShowRewardedVideo(NameOf(type));
}

void AdsManager::HandleUserEarnedReward() {
    CountCompletion();
    GrantReward();
    InventoryManager::SaveProfile();
}

void AdsManager::CountCompletion() const {
    PlayerProfile& profile = InventoryManager::Profile();
    const std::string placement = NameOf(rewardType);
    auto& completions = profile.rewardedAdCompletions;
    auto entry = std::ranges::find(completions, placement, &RewardedAdCompletionInfo::key);
    // The first completion of a placement adds its entry. insert returns an iterator to the new
    // element, which is needed because the old one may be invalid after the vector grows.
    if (entry == completions.end()) entry = completions.insert(entry, {placement, 0});
    AddSaturating(entry->count, 1);
    // The entry already includes this video, while the total is raised only below. The first video
    // ever watched is therefore logged with a count of 1 and a total of 0.
    AnalyticsManager::Instance().LogRewardedAdCompletion({placement, entry->count, profile.rewardedAdsSeenTotal});
    AnalyticsManager::Instance().LogCustomEvent("rewarded-complete", placement);
    AddSaturating(profile.rewardedAdsSeenTotal, 1);
}

void AdsManager::GrantReward() {
    Widget& middleOfView = UIManager::Instance().Layer(UiLayer::Views);
    switch (rewardType) {
        case RewardType::ClientSpeedUp:
            return SpeedUpClients();
        case RewardType::AuctionsRefresh:
            return RefreshMarket();
        case RewardType::FreeGems:
            // Free gems equal the first gem pack's amount; at() throws if the list is empty. The
            // gems fly from the shop's tile while that widget exists, otherwise from the middle of
            // the view.
            return RewardHelper::AddPremiumCurrency(RemoteConfigManager::Instance().parameters.gemAmounts.at(0),
                                                    freeGemsOrigin ? *freeGemsOrigin : middleOfView);
        case RewardType::Refund:
            RewardHelper::AddSoftCurrency(amountToRefund, middleOfView);
            // Raised after the coins are added, so listeners see the new balance.
            return refundGranted.Raise(amountToRefund);
        case RewardType::RewardedAdsGemPack:
            // Gives no reward itself. The count is raised first, so listeners receive a number
            // that includes this video.
            AddSaturating(InventoryManager::Profile().rewardedAdsGemPackSeen, 1);
            return rewardedAdGemPackWatched.Raise(InventoryManager::Profile().rewardedAdsGemPackSeen);
    }
}

}  // namespace torvane
