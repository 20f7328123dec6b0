/*
 * An offer listens for successful purchases from its construction on, so granting does not depend
 * on who started the purchase. When its own product arrives, it acquires the rewards and then
 * raises Purchased for the popups and the badge. What was bought, and the welcome pack's deadline,
 * live in the player profile rather than in the offer objects.
 */
#include "services/offers/special_offer.h"

#include "core/analytics/analytics_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/net_time_manager.h"
#include "services/offers/offer_layout.h"
#include "services/purchases/iap_controller.h"

namespace torvane {
namespace {

// Must stay above zero: TimedOffer counts as purchasable before its deadline is set only because
// this is returned as the time left.
constexpr double kSecondsLeftBeforeStart = 3661;

}  // namespace

SpecialOffer::SpecialOffer(const OfferData& data) : data(data), rewards(MakeOfferRewards(data)) {
    InventoryManager::Instance().OnSuccessfulPurchase.Subscribe(*this, [this](const std::string& productId) {
        // Every offer hears of every successful purchase, so those of other products are dropped
        // here.
        if (productId != this->data.iapID) return;
        AcquireRewards();
        Purchased.Raise();
    });
}

bool SpecialOffer::TryShow(const OfferLayout& card) {
    if (!CanBePurchased()) return false;
    card.ClearRewards();
    for (const auto& reward : rewards) reward->Show(card);
    // A product the store does not know yields no price, and the button is then left without text.
    card.buyButton->SetText(IAPController::Instance().GetProductPrice(data.iapID).value_or(""));
    return true;
}

void SpecialOffer::Buy(Widget& card, bool isPopupOffer) {
    // The origin is set before the purchase starts, since AcquireRewards later reads it back for
    // the flying coins and gems.
    IAPController::Instance().SetEffectOrigin(card);
    IAPController::Instance().BuyProductId(
        {.iapId = data.iapID, .location = isPopupOffer ? "Popup" : "Shop", .promotionType = "None"}, {});
}

void SpecialOffer::AcquireRewards() {
    for (const auto& reward : rewards) reward->Acquire(IAPController::Instance().EffectOrigin());
}

bool OneTimeOffer::WasPurchased() const {
    return std::ranges::count(InventoryManager::Profile().oneTimeOffersBought, data.iapID) > 0;
}

void OneTimeOffer::AcquireRewards() {
    // Recorded before the rewards are handed out, and so before Purchased is raised: listeners of
    // that event already find WasPurchased true.
    InventoryManager::Profile().oneTimeOffersBought.push_back(data.iapID);
    SpecialOffer::AcquireRewards();
}

void TimedOffer::Init() {
    const double seconds = 60.0 * RemoteConfigManager::Instance().parameters.welcomePackDurationInMinutes;
    InventoryManager::Profile().welcomeOfferDeadlineBinary =
        NetTimeManager::GetDateTimeNow().AddSeconds(seconds).ToBinaryText();
}

bool TimedOffer::HasStarted() {
    return !InventoryManager::Profile().welcomeOfferDeadlineBinary.empty();
}

double TimedOffer::GetRemainingTime() {
    if (!HasStarted()) return kSecondsLeftBeforeStart;
    std::string& deadlineText = InventoryManager::Profile().welcomeOfferDeadlineBinary;
    const double duration = 60.0 * RemoteConfigManager::Instance().parameters.welcomePackDurationInMinutes;
    // A deadline text that cannot be parsed becomes a default DateTime instead of an error.
    const DateTime deadline = DateTime::FromBinaryText(deadlineText).value_or(DateTime());
    // After the clock was set back, the offer lasts its own length from now rather than until a deadline further off.
    if (const DateTime latest = NetTimeManager::GetDateTimeNow().AddSeconds(duration); deadline > latest) {
        // deadlineText refers into the profile, so this replaces the stored deadline. With a
        // 60-minute pack due at 14:00 and a clock now at 10:00, the latest allowed is 11:00, and
        // that is stored.
        deadlineText = latest.ToBinaryText();
    }
    return SecondsUntil(deadline, duration);
}

void TimedOffer::AcquireRewards() {
    OneTimeOffer::AcquireRewards();
    AnalyticsManager::Instance().LogCustomEvent("welcome-pack-purchased", buyOrigin);
}

}  // namespace torvane
