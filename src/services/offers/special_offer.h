// A bundle of rewards sold as one product. The offers belong to the main scene and not to a screen, so that a purchase
// is granted whenever the store delivers it: after its popup has closed, its time has run out or the game has
// restarted.
#pragma once

#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"
#include "services/offers/offer_rewards.h"

namespace torvane {

class SpecialOffer : public Component {
public:
    explicit SpecialOffer(const OfferData& data);

    virtual bool CanBePurchased() const = 0;
    // Fills the card with the rewards and the price, unless the offer is gone.
    bool TryShow(const OfferLayout& card);
    void Buy(Widget& card, bool isPopupOffer);

    const OfferData& data;
    Event<> Purchased;

protected:
    virtual void AcquireRewards();

private:
    std::vector<std::unique_ptr<OfferReward>> rewards;
};

// Can be bought once.
class OneTimeOffer : public SpecialOffer {
public:
    using SpecialOffer::SpecialOffer;

    bool CanBePurchased() const override { return !WasPurchased(); }
    bool WasPurchased() const;

protected:
    void AcquireRewards() override;
};

// The welcome pack: a one-time offer with a deadline.
class TimedOffer : public OneTimeOffer {
public:
    using OneTimeOffer::OneTimeOffer;

    // Sets the deadline, counting from now.
    static void Init();
    static bool HasStarted();
    // In seconds; negative once the deadline has passed, and fixed before it is set.
    static double GetRemainingTime();
    bool CanBePurchased() const override { return OneTimeOffer::CanBePurchased() && GetRemainingTime() > 0; }

    // For analytics: "tutorial", "shop" or "map".
    std::string buyOrigin = "tutorial";

private:
    void AcquireRewards() override;
};

}  // namespace torvane
