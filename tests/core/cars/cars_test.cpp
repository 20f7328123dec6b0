/*
 * Pins down how a car's value is worked out, which cars the generators hand out, and how gems and
 * garage slots are priced. The tests build a CoreGame first, then overwrite entries of the shared
 * configuration or economy data where exact sums are wanted. The shipped values stay in place
 * where medians and ranges are judged, and many random cars are drawn for that.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/economy/perks_manager.h"
#include "support/core_game.h"

namespace torvane {
namespace {

using Style = CarData::Style;

TEST(Cars, MarketValueFollowsEquipmentMilesAgeAndPaint) {
    CoreGame game;
    Config<CarsConfig>().carTypes[0].carSpecifications[0].basePrice = 10'000;
    const CarPtr car = MakeCar("Haulo");
    const auto valueAt = [&](int mileage) {
        car->mileage = mileage;
        return car->MarketValue();
    };
    // Mileage is rounded to the nearest thousand, with ties going to the even one: 2,500 counts as
    // 2,000, 3,500 as 4,000, and 2,501 already as 3,000.
    EXPECT_EQ(valueAt(2'500), valueAt(2'000));
    EXPECT_EQ(valueAt(3'500), valueAt(4'000));
    EXPECT_LT(valueAt(2'501), valueAt(2'500));

    car->engine = CarData::Engine::TDI;
    car->transmission = CarData::Transmission::FWD;
    car->age = 2;
    EXPECT_EQ(valueAt(10'000), 6'920);

    // The colour entry acts as a factor, not as a percentage: 2 doubles 6,920 to 13,840.
    EconomyManager::Data().colorData[2].percentageIncreaseMarketPrice = 2;
    car->ChangeColor(car->GetCarType().availableColors[2].name, true);
    EXPECT_EQ(car->MarketValue(), 13'840);
    car->colorKey = "Plaid";
    EXPECT_EQ(car->MarketValue(), 6'920);
}

// Each car is rounded before the sum, and 12,250 goes down to the even 12,200.
TEST(Cars, TheGarageValueAddsUpEachCarRoundedToHundreds) {
    CoreGame game;
    std::vector<CarSpecification>& trucks = Config<CarsConfig>().carTypes[0].carSpecifications;
    trucks[0].basePrice = 10'000;
    trucks[1].basePrice = 17'500;
    const CarPtr worn = MakeCar(trucks[0].carName);
    worn->engine = CarData::Engine::TDI;
    worn->transmission = CarData::Transmission::FWD;
    worn->age = 2;
    worn->mileage = 10'000;
    const CarPtr fresh = MakeCar(trucks[1].carName);
    ASSERT_EQ(worn->MarketValue(), 6'920);
    ASSERT_EQ(fresh->MarketValue(), 12'250);

    game.Inventory().AddCar(worn);
    game.Inventory().AddCar(fresh);
    // Rounding the plain sum instead, 6,920 + 12,250 = 19,170, would give 19,200 and not 19,100.
    EXPECT_EQ(game.Profile().GetTotalGarageValue(), 6'900 + 12'200);
}

TEST(Cars, SeededChoicesRepeatAndLeaveTheGeneratorAlone) {
    CoreGame game;
    const CarPtr hero = MakeCar("hERO");
    const Random::State before = Rng().Save();
    const CarType& type = hero->GetCarType();
    EXPECT_EQ(ToJson(Utility::GetRandomCarWithSeed(type, 7)), ToJson(Utility::GetRandomCarWithSeed(type, 7)));
    std::set<std::string> descriptions;
    for (hero->seed = 0; hero->seed < 30; ++hero->seed) {
        descriptions.insert(hero->GetSpecification()->GetDescription(*hero));
    }
    EXPECT_EQ(descriptions.size(), hero->GetSpecification()->descriptions.size());
    EXPECT_EQ(Rng().Save(), before);
}

TEST(Cars, UniqueCarsAreDrawnUntilThePlayerOwnsThemAll) {
    CoreGame game;
    EXPECT_TRUE(Utility::GetCarByName("no such model")->isUnique);
    std::set<std::string> names;
    // Each drawn car has to join the garage before the next draw, since the generator passes over
    // unique models already owned; five draws then give five different names.
    for (int i = 0; i < CarData::kStyleCount; ++i) {
        game.Inventory().AddCar(Utility::GetRandomCar(true));
        names.insert(game.Profile().cars.back()->carName);
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("Goliath", "Regalis", "Overlord", "Phantasm", "Hero"));
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(Utility::GetRandomCar(true)->isUnique);
}

TEST(Cars, TheInitialCarIsAYoungPlainBargain) {
    CoreGame game;
    for (int i = 0; i < 200; ++i) {
        const CarPtr car = Utility::GetRandomInitialCar();
        ASSERT_TRUE(car->style == Style::Truck && !car->isUnique && car->age <= 2) << ToJson(car);
        ASSERT_TRUE(car->engine <= CarData::Engine::TDI && car->transmission <= CarData::Transmission::FWD);
        ASSERT_EQ(car->yearOfProduction, 2026 - car->age);
        // The paid price lies between half and nine tenths of the market value, for 6,000 between
        // 3,000 and 5,400; the extra 1 allows for rounding.
        ASSERT_NEAR(car->paidValue, 0.7 * car->MarketValue(), 0.2 * car->MarketValue() + 1);
    }
}

TEST(Cars, ShippedPricesRiseByStyleFromTrucksThatTheTutorialCanSell) {
    CoreGame game;
    int previousMedian = 0;
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        std::vector<int> values(500);
        for (int& value : values) value = Utility::GetRandomCar(type)->MarketValue();
        std::ranges::sort(values);
        // Index 250 of 500 sorted values stands for the median, and 50 and 450 mark the lowest and
        // highest tenth. The car types must stand in rising order of price in the configuration.
        EXPECT_GT(values[250], previousMedian * 1.5) << NameOf(type.style);
        previousMedian = values[250];
        if (type.style != Style::Truck) continue;
        EXPECT_NEAR(values[50], 5'000, 1'000);
        EXPECT_NEAR(values[450], 12'000, 1'000);
    }
}

TEST(Economy, GemsAndSlotPricesAndPerks) {
    CoreGame game;
    // A gem covers up to 10,000 of cash, a started 10,000 costs a whole gem, and the sign is
    // dropped, so 10,001 and -15,000 both cost 2.
    for (const auto& [cash, gems] : {std::pair{0, 0}, {1, 1}, {10'000, 1}, {10'001, 2}, {-15'000, 2}}) {
        EXPECT_EQ(EconomyManager::CashToGems(cash), gems) << cash;
    }

    Config<PerksConfig>().perks = {{{.carSlotsDiscount = 0.2f}, 1}, {{.carSlotsDiscount = 0.1f}, 3}};
    EconomyManager::Data().garageSlotBasePrices[0] = 5'000;
    EconomyManager::Data().garageSlotPriceMultipliers[0] = 1.5f;
    GarageData& garage = *game.Profile().GetGarageData(Style::Truck);
    garage.slots = 3;
    // The base price times the multiplier times the 3 slots is 22,500. At level 5 both perks are
    // reached, and the larger discount alone applies: 22,500 less 20% is 18,000, where adding the
    // two up would give 15,750.
    EXPECT_EQ(Utility::GetSlotPrice(garage), 22'500);
    game.Profile().level = 5;
    EXPECT_EQ(Utility::GetSlotPrice(garage), 18'000);
}

}  // namespace
}  // namespace torvane
