// One campaign on sale: its picture, its length, and the button that buys it. Owned by its parent.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class PurchaseOption : public WidgetOf<PurchaseOption> {
public:
    // `index` is the campaign's place in AdvertisingConfig.
    explicit PurchaseOption(std::size_t index);

private:
    void CampaignButton() const;
    static void Purchase(int price, int duration);

    const std::size_t index;
};

// One for each campaign.
void AddPurchaseOptions(Widget& parent);

}  // namespace torvane
