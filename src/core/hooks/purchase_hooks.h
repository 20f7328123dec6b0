// How screens sell for real money and offer rewarded videos. IAPController and AdsManager implement the two.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/json/json.h"
#include "platform/runtime/registry.h"

namespace torvane {

struct IapInfo;

class PurchaseHooks {
public:
    using Ended = std::function<void(bool succeeded)>;

    virtual ~PurchaseHooks() = default;

    // The caller fills in iapId, location and promotionType. `onPurchaseEnded` is called exactly once, perhaps before
    // this returns, so that the screen can take up whatever it suspended. Pass it through Owner::Guard.
    virtual void BuyProductId(const IapInfo& /*iapInfo*/, const Ended& onPurchaseEnded) {
        if (onPurchaseEnded) onPurchaseEnded(false);
    }
    // As the store words it. Nothing before the store is ready, or for a product that it does not know.
    virtual std::optional<std::string> GetProductPrice(const std::string& /*productId*/) const { return std::nullopt; }
    virtual void RestorePurchases() {}
};

// The names are also those of the ad placements.
enum class AdRewardType { ClientSpeedUp, AuctionsRefresh, FreeGems, Refund, RewardedAdsGemPack };
JSON_ENUM(AdRewardType, ClientSpeedUp, AuctionsRefresh, FreeGems, Refund, RewardedAdsGemPack)

class RewardedAdHooks {
public:
    virtual ~RewardedAdHooks() = default;

    // The implementation grants the reward once it is earned. The amount matters for Refund alone.
    virtual void ShowRewardedAd(AdRewardType /*rewardType*/, int /*refundAmount*/) {}
};

}  // namespace torvane
