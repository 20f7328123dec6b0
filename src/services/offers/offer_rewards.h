// The things that a special offer hands over. Each shows itself on a card and adds itself to the profile. The offer
// owns them.
#pragma once

#include "services/offers/offers_config.h"

namespace torvane {

struct OfferLayout;
class Widget;

class OfferReward {
public:
    virtual ~OfferReward() = default;

    virtual void Show(const OfferLayout& card) = 0;
    // Coins and gems fly from the widget.
    virtual void Acquire(Widget& from) = 0;
};

std::vector<std::unique_ptr<OfferReward>> MakeOfferRewards(const OfferData& offer);

}  // namespace torvane
