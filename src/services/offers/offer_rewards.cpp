/*
 * Turns the data of an offer into a list of rewards that share one interface: Show puts a reward
 * on the card, and Acquire gives it to the player. Cash, gems and logo each add a tile, while cars
 * fill the shop window and its two labels. Show and Acquire read the same stored values, so the
 * player receives what the card displayed.
 */
#include "services/offers/offer_rewards.h"

#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/customization/customization_manager.h"
#include "platform/json/config.h"
#include "services/offers/offer_layout.h"
#include "ui/car_view/car_imager.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {
namespace {

// Generates its cars on first use and keeps them, so Show and Acquire work on the same car objects
// in whichever order they are called.
class CarReward : public OfferReward {
public:
    explicit CarReward(OfferCarsData data) : data(std::move(data)) {}

    void Show(const OfferLayout& card) override {
        // Summed in 64 bits, as the total of several cars may pass the range of an int.
        std::int64_t worth = 0;
        for (const CarPtr& car : Cars()) {
            CarImager::Instance().SetSprite(&card.AddCarPicture(), car, /*shouldRenderLarge=*/true);
            worth += car->MarketValue();
        }
        card.carsLabel->SetText(fmt::format("{} Car", NameOf(data.carStyle)));
        // The pattern comes from the offer's data, so it is checked when it runs and not when it
        // is compiled. It may refer to one argument, the formatted worth; a malformed pattern
        // makes fmt throw.
        card.marketPriceLabel->SetText(
            fmt::format(fmt::runtime(data.marketPriceText), Utility::FormatToThousands(worth)));
    }

    void Acquire(Widget& /*from*/) override {
        // Goes through Cars() and not carDatas, so the cars are also there when the offer was
        // never shown.
        for (const CarPtr& car : Cars()) {
            InventoryManager::Profile().AddCar(car);
            InventoryManager::Instance().ProcessCarObtainment(
                {.advertisementType = AdvertisementData::AdvertisementType::BuyNow, .carData = car});
        }
    }

private:
    // From fixed seeds, so that the offer always holds the same cars.
    const std::vector<CarPtr>& Cars() {
        const CarType& type = Config<CarsConfig>().TypeOf(data.carStyle);
        // Starts from the number already made, so a repeated call adds nothing. With a seed of 100
        // and a count of 3, the first call uses seeds 100, 101 and 102, and the next starts at 3
        // and stops at once. Changing the seed or the car type's config can change which cars an
        // offer holds.
        for (int i = static_cast<int>(carDatas.size()); i < data.count; ++i) {
            carDatas.push_back(Utility::GetRandomCarWithSeed(type, data.seedForCarGeneration + i));
        }
        return carDatas;
    }

    // A copy, so the reward does not depend on the OfferData it was made from staying alive.
    OfferCarsData data;
    std::vector<CarPtr> carDatas;
};

class CashReward : public OfferReward {
public:
    explicit CashReward(int cashAmount) : cashAmount(cashAmount) {}

    void Show(const OfferLayout& card) override {
        card.AddRewardTile(Art("shop/cash_3"), Utility::FormatToThousands(cashAmount) + " Cash");
    }
    void Acquire(Widget& from) override { RewardHelper::AddSoftCurrency(cashAmount, from); }

private:
    int cashAmount;
};

class PremiumReward : public OfferReward {
public:
    explicit PremiumReward(int gemsAmount) : gemsAmount(gemsAmount) {}

    void Show(const OfferLayout& card) override {
        card.AddRewardTile(Art("shop/gems_3"), Utility::FormatToThousands(gemsAmount) + " Gems");
    }
    void Acquire(Widget& from) override { RewardHelper::AddPremiumCurrency(gemsAmount, from); }

private:
    int gemsAmount;
};

// Identified by its customization option: the same number picks the sprite on the card and the
// option that is acquired.
class LogoReward : public OfferReward {
public:
    explicit LogoReward(int logoID) : logoID(logoID) {}

    void Show(const OfferLayout& card) override {
        card.AddRewardTile(CustomizationManager::Instance().GetLogoSprite(logoID), "Exclusive Logo");
    }
    // A locked logo is open to whoever owns it.
    void Acquire(Widget& /*from*/) override { InventoryManager::Instance().AcquireCustomisationOption(logoID); }

private:
    int logoID;
};

}  // namespace

// Leaves out whatever is zero or negative, so 0 stands for no logo. An offer with 2 cars, 500 gems
// and nothing else gives a CarReward followed by a PremiumReward. The order here is also the order
// of the tiles when the caller shows the rewards in sequence: cash, gems, logo.
std::vector<std::unique_ptr<OfferReward>> MakeOfferRewards(const OfferData& offer) {
    std::vector<std::unique_ptr<OfferReward>> rewards;
    if (offer.cars.count > 0) rewards.push_back(std::make_unique<CarReward>(offer.cars));
    if (offer.cashAmount > 0) rewards.push_back(std::make_unique<CashReward>(offer.cashAmount));
    if (offer.gemsAmount > 0) rewards.push_back(std::make_unique<PremiumReward>(offer.gemsAmount));
    if (offer.logoID > 0) rewards.push_back(std::make_unique<LogoReward>(offer.logoID));
    return rewards;
}

}  // namespace torvane
