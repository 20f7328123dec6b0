// Offers to make up in gems what the cash lacks for a car, and to sell a gem pack when the gems fall short too.
// BidPanel owns it.
#pragma once

#include <cstdint>

#include "platform/runtime/node.h"

namespace torvane {

class GemSurcharge : public Component {
public:
    struct Terms {
        // Asked again before anything is charged, since the dialogs and the store take their time.
        std::function<bool()> isStillForSale;
        // The price has been charged.
        Action paid;
        Action declined;
    };

    static int GemsFor(std::int64_t missingCash);
    // The smallest pack that is enough, or else the largest, as a position in the remote gemAmounts.
    static std::size_t GemPackFor(int missingGems);

    void ShowGemEquivalentOfferPopup(int priceToPay, Terms offerTerms);
    // The cash part of the price, once it has been paid.
    std::int64_t CashPaid() const { return cashToPay; }

private:
    void AcceptedCallback();
    void OfferGemPack(int missingGems);
    void BuyGemPack(const std::string& productId);
    Routine AcceptWhenGemsArrive(int gemsBefore);

    Terms terms;
    std::int64_t cashToPay = 0;
    int gemsToPay = 0;
};

}  // namespace torvane
