/*
 * Config checks that tie the offers to the products and logos defined in other config files.
 */
#include "services/offers/offers_config.h"

#include "map/customization/customization_manager.h"
#include "platform/json/config.h"
#include "services/purchases/iap_controller.h"

namespace torvane {

void OfferCarsData::Validate(const JsonArchive& json) const {
    // The default count of 0 fails here, so a count has to be given.
    json.Require(count >= 1 && count <= 3, "an offer has room for one to three cars");
    json.Require(marketPriceText.find("{0}") != std::string::npos, "marketPriceText lacks {0}");
}

void OfferData::Validate(const JsonArchive& json) const {
    const auto& logos = Config<CustomizationConfig>().customizationOptions;
    // Exactly one match is required: an unknown id and one listed twice both fail. For the logo, 0
    // skips the lookup because it means no logo.
    json.Require(std::ranges::count(Config<IAPConfig>().iapDatas, iapID, &IAPData::ID) == 1, "iapID is no product");
    json.Require(logoID == 0 || std::ranges::count(logos, logoID, &CustomizationOption::id) == 1, "logoID is no logo");
    json.Require(cashAmount >= 0 && gemsAmount >= 0, "an amount is negative");
}

}  // namespace torvane
