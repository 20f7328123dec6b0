/*
 * Checks how likely a client is to buy a car and why an offer is refused. A client is put together
 * from a requested car and a budget, and the bartering models turn these, the offered car and the
 * price into a chance. Most tests compare that chance with worked figures; one rolls the actual
 * decisions many times and compares the share of sales. The rest cover the order of the
 * complaints, the models' tuning aids and where the weights come from.
 */
#include <gtest/gtest.h>

#include "core/hooks/tutorial_hooks.h"
#include "core/remote/remote_config_manager.h"
#include "support/core_game.h"
#include "trading/clients/bartering_config.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/selling_hooks.h"
#include "trading/selling/offer_rules.h"

namespace torvane {
namespace {

using Edit = std::function<void(CarData&)>;

// Sets just the request and the budget. The client holds the pointer it is given, so a caller can
// still change the requested car through it.
ClientData ClientFor(CarPtr car, int budget) {
    ClientData client;
    client.requestedCar = std::move(car);
    client.budget = budget;
    return client;
}

TEST(SellChance, FollowsTheFeaturesThePriceAndTheBudget) {
    // From 31 sales on, all the additional features count, so a difference in engine or drive
    // shows in the chance.
    CoreGame game([](PlayerProfile& profile) { profile.carsSold = 31; });
    const Edit same = [](CarData&) {};
    const Edit otherDrive = [](CarData& car) {
        car.engine = CarData::Engine::V8;
        car.transmission = CarData::Transmission::AWD;
    };
    const struct {
        const char *what, *wanted, *offered;
        Edit editRequest;
        // Both ratios refer to the offered car's value. A budget of twice the price multiplies the
        // chance by 1.1 (0.75 becomes 0.825), twice the value as the price halves it (0.95 becomes
        // 0.475), and a price 15% over the budget takes a quarter off.
        float priceToValue, budgetToValue, expected;
    } cases[] = {
        {"the very car", "Brisco", "Brisco", same, 1, 1, 0.95f},
        {"another engine and drive", "Brisco", "Brisco", otherDrive, 1, 1, 0.75f},
        {"the same, well within the budget", "Brisco", "Brisco", otherDrive, 1, 2, 0.825f},
        {"twice its value", "Brisco", "Brisco", same, 2, 4, 0.475f * 1.1f},
        {"a little over the budget", "Brisco", "Brisco", same, 1, 1 / 1.15f, 0.95f * 0.75f},
        {"far over the budget", "Brisco", "Brisco", same, 1.6f, 1, 0.5f},
        {"a better style", "Haulo", "Brisco", same, 1, 1, 0.6f},
        {"a cheaper style", "Brisco", "Haulo", same, 1, 1, 0.1f},
        {"a unique car for an everyday client", "Brisco", "Regalis", same, 1, 1, 0},
        {"an everyday car for a collector", "Regalis", "Brisco", same, 1, 1, 0},
        {"another unique car", "Regalis", "Hero", same, 1, 1, 0},
    };
    for (const auto& c : cases) {
        const CarPtr offered = MakeCar(c.offered);
        const auto value = static_cast<float>(offered->MarketValue());
        const ClientData client = ClientFor(MakeCar(c.wanted), static_cast<int>(value * c.budgetToValue));
        // Changes the request after the budget is set. The offered car stays as it is, so the
        // value behind the price and the budget does not move.
        c.editRequest(*client.requestedCar);
        const int price = static_cast<int>(value * c.priceToValue);
        EXPECT_NEAR(BarteringAlgorithmV2().GetBuyChance(client, *offered, price), c.expected, 1e-3) << c.what;
    }
}

TEST(SellChance, AgeCostsAndFewMilesPay) {
    CoreGame game([](PlayerProfile& profile) { profile.carsSold = 31; });
    const CarPtr offered = MakeCar("Brisco");
    offered->age = 4;
    const auto chanceWith = [&](int mileage) {
        offered->mileage = mileage;
        // The mileage is set before the value is read, and the price is both the value and the
        // budget. So neither ratio moves between the calls, and the differences come from the
        // mileage alone: 0.8 at 80,000, 0.9 at 10,000 and 0.95 at none.
        const ClientData client = ClientFor(MakeCar("Brisco"), offered->MarketValue());
        client.requestedCar->mileage = 20'000;
        return BarteringAlgorithmV2().GetBuyChance(client, *offered, client.budget);
    };
    EXPECT_NEAR(chanceWith(80'000), 0.8f, 1e-4);
    EXPECT_NEAR(chanceWith(10'000), 0.9f, 1e-4);
    EXPECT_FLOAT_EQ(chanceWith(0), 0.95f);
}

TEST(SellChance, OnlyTheEarlyLessonsGetABonus) {
    struct Tutorial : Owner, TutorialHooks, SellingTutorialHooks {
        bool IsTutorialRunning() const override { return true; }
        bool IsInSecondSellingLesson() const override { return isSecond; }
        bool isSecond = false;
    };
    CoreGame game;
    Tutorial tutorial;
    ConnectHooks<TutorialHooks>(tutorial);
    ConnectHooks<SellingTutorialHooks>(tutorial);
    const CarPtr car = MakeCar("Brisco");
    const ClientData client = ClientFor(MakeCar("Haulo"), car->MarketValue());
    // The better style alone gives 0.6, as in the table above; the first lesson adds 0.05. In the
    // second lesson the bonus is gone, although the tutorial is still running.
    EXPECT_NEAR(Utility::GetMatchRate(*car, client), 0.65f, 1e-4);
    tutorial.isSecond = true;
    EXPECT_NEAR(Utility::GetMatchRate(*car, client), 0.6f, 1e-4);
}

TEST(SellChance, DecisionsAgreeWithTheChanceAndMakeUpForLostClients) {
    CoreGame game;
    const CarPtr car = MakeCar("Brisco");
    const ClientData client = ClientFor(MakeCar("Haulo"), car->MarketValue());
    // With 20,000 rolls the share strays from a chance of 0.6 by about 0.0035 (one standard
    // deviation), so the tolerance of 0.012 leaves room for more than three of them.
    const auto shareSold = [&](const BarteringAlgorithm& model, int price) {
        constexpr int kRolls = 20'000;
        int sold = 0;
        for (int roll = 0; roll < kRolls; ++roll) sold += model.GetBarterSuccess(client, *car, price);
        return static_cast<double>(sold) / kRolls;
    };
    const BarteringAlgorithm& shipped = Config<BarteringConfig>().Algorithm();
    // One lost client changes nothing; the second raises the chance by 1.12 twice, from 0.6 to
    // about 0.753.
    for (const auto& [lost, expected] : {std::pair{0, 0.6}, {1, 0.6}, {2, 0.6 * 1.12 * 1.12}}) {
        game.Profile().negotiationsFailedConsecutively = lost;
        EXPECT_NEAR(shareSold(shipped, client.budget), expected, 0.012) << lost << " lost";
    }
    EXPECT_LT(shareSold(shipped, 2 * client.budget), 0.06);
    // 0.98 - 0.18 = 0.8, while the profile still records two lost clients: this model's share is
    // not raised by them.
    EXPECT_NEAR(shareSold(SimpleBarteringAlgorithm(), client.budget), 0.98 - 0.9 / 5, 0.012);
}

TEST(OfferRules, TheFirstComplaintThatHoldsIsGiven) {
    using enum ClientComponent::Reason;
    CoreGame game;
    const CarPtr car = MakeCar("Brisco");
    const int value = car->MarketValue();
    // Each line removes the complaint that the line before it gave. Here the style, the value, the
    // price and the budget are all wrong, and the mismatch comes first.
    EXPECT_EQ(EvaluateRefuseReason(ClientFor(MakeCar("Haulo"), 2 * value), *car, 3 * value), NotMatching);
    EXPECT_EQ(EvaluateRefuseReason(ClientFor(car, value * 3 / 2), *car, 3 * value), ValueTooLow);
    // The price is also over the budget, but its ratio to the value is judged earlier.
    EXPECT_EQ(EvaluateRefuseReason(ClientFor(car, value), *car, value * 3 / 2), PriceToValueTooHigh);
    EXPECT_EQ(EvaluateRefuseReason(ClientFor(car, value), *car, value + 1), PriceOverBudget);
    // No complaint holds for a fair offer, and the answer falls back to the mismatch.
    EXPECT_EQ(EvaluateRefuseReason(ClientFor(car, value), *car, value), NotMatching);
}

TEST(SellChance, TheTuningAidsWorkFromBareNumbers) {
    // No game is created here, so the aids must do without a profile or a configuration. The price
    // of 2,300 is 15% above 2,000: the first model divides by 1.15 for the value and takes a
    // quarter off for the budget, giving about 0.554.
    const ChanceTestInputs dear{.testOfferedPrice = 2300, .testRefusals = 2};
    EXPECT_NEAR(BarteringAlgorithmV2().Test().resultChance, 0.85f, 1e-5f);
    EXPECT_NEAR(BarteringAlgorithmV2().Test(dear).resultChance, 0.85f / 1.15f * 0.75f, 1e-5f);
    EXPECT_NEAR(SimpleBarteringAlgorithm().Test().resultChance, 0.8f, 1e-5f);
    EXPECT_NEAR(SimpleBarteringAlgorithm().Test(dear).resultChance, 0.8f - 1.9f * 300 / 2300 - 0.04f, 1e-5f);
}

// The features' weights are set in one place: the model starts from it, a reply replaces them, and a data file that
// names one again is refused at the start.
TEST(SellChance, TheWeightsHaveOneHome) {
    CoreGame game;
    // Takes the base part of whatever is passed and turns it into text, so one comparison covers
    // all the weights at once.
    const auto weightsOf = [](const SellChanceWeights& weights) { return ToJson(weights); };
    // A reference to the shared configuration, so the reply applied below shows through it.
    const BarteringAlgorithmV2& model = Config<BarteringConfig>().algorithmV2;
    EXPECT_EQ(weightsOf(model), weightsOf(SellChanceWeights()));
    EXPECT_EQ(weightsOf(Parameters()), weightsOf(SellChanceWeights()));
    game.Root().Add<BarteringManager>();
    ASSERT_TRUE(RemoteConfigManager::Instance().ApplyReply(R"({"response":{"typeWeight":0.5}})"));
    EXPECT_EQ(model.typeWeight, 0.5f);
    // A reply replaces the weights that it names and leaves the others at their defaults.
    EXPECT_EQ(model.yearWeight, SellChanceWeights().yearWeight);
    for (const char* key : {"typeWeight", "yearWeight", "mileageWeight", "engineWeight", "drivetrainWeight"}) {
        SCOPED_TRACE(key);
        BarteringAlgorithmV2 read;
        EXPECT_THROW(ReadJson(fmt::format(R"({{"baseChance":0.1,"{}":0.3}})", key), read, JsonMode::Strict), JsonError);
    }
}

}  // namespace
}  // namespace torvane
