// Takes the place of the purchase controls while the garage for an offer's car is locked, and offers to unlock or rent
// it. Owned by AuctionsCarPanel.
#pragma once

#include "core/cars/car_data.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Label;
class SolidButton;
struct GarageData;

class GarageOfferPanel : public Widget {
public:
    GarageOfferPanel();

    void Show(CarData::Style garageStyle);

    void BuyForSoftCurrency();
    void BuyForPremiumCurrency();
    void BuyForIAP();
    void RentForSoftCurrency();
    void RentForPremiumCurrency();

    // A garage has been unlocked or rented.
    Event<> opened;

private:
    void Awake() override;

    GarageData& Garage() const;
    // Empty for the truck garage, which the store does not sell.
    std::string ProductId() const;
    void OnProductPurchased(const std::string& productId);
    void SpendGems(int amount, std::string type) const;
    void Open(const char* operation, const Action& payAndOpen);

    Label *popupMessage, *rentInfo;
    SolidButton *cashButton, *premiumButton, *iapButton, *rentCashButton, *rentPremiumButton;
    CarData::Style style = CarData::Style::Truck;
    int cashPrice = 0, premiumPrice = 0, rentSoftPrice = 0, rentPremiumPrice = 0;
};

}  // namespace torvane
