/*
 * Checks how challenges are worded, counted, claimed and turned into levels, always inside a
 * started game. The wording and counting tests parse small JSON fragments into challenges, so they
 * do not depend on the career's own missions. The claim and career tests go the longer way: the
 * profile's statuses decide what the career screen offers, taps claim it, and the profile is read
 * again afterwards. Managers and profile are reached as shared instances, so each test calls
 * StartAtLevel before it touches them.
 */
#include "career/challenges/missions_manager.h"

#include <gmock/gmock.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"

namespace torvane {
namespace {

using Style = CarData::Style;

// Adds the braces and a fixed reward of 1, so callers write only the fields that matter to them.
// The fragment must not be empty, because the comma before it is already there. Strict reading
// turns a misspelt key in a test into an error rather than a default.
Challenge Parse(const std::string& json) {
    Challenge challenge;
    ReadJson(R"({"reward":{"amount":1},)" + json + "}", challenge, JsonMode::Strict);
    return challenge;
}

struct MissionsTest : testing::Test {
    GameDriver game;

    // The statuses replace the list in the profile, so leaving them out clears it.
    void StartAtLevel(int level, std::vector<ChallengeStatus> statuses = {}) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.level = level;
            profile.challengeStatuses = statuses;
        });
    }
};

// Fields left out of the JSON are part of the check: without a style the text says Truck. Numbers
// are shortened as well, 40000 to 40K and 2000 to $2.0K.
TEST_F(MissionsTest, ChallengesAreWorded) {
    StartAtLevel(0);
    const std::pair<const char*, const char*> kCases[] = {
        {R"("type":"Buy","targetAmount":2)", "Buy 2 Trucks."},
        {R"("type":"Buy","targetAmount":1,"buyParameters":{"styleSpecified":false,"engineSpecified":true,"engine":"V8",
            "specifiedMaximumMileage":40000,"markedWithGoodDeal":true,"source":"Map"})",
         "Buy 1 car of any type with V8 engine and Mileage < 40K marked as Good Deal from Map."},
        {R"("type":"Sell","targetAmount":3,"sellParameters":{"style":"SUV","mustBeRepainted":true,"specifiedMinimumProfit":2000})",
         "Repaint and sell 3 SUVs with at least $2.0K profit each."},
        {R"("type":"Garage","targetAmount":1,"garageParameters":{"type":"Unlock","carStyle":"Sedan"})",
         "Unlock Sedan garage."},
        {R"("type":"Monetisation","targetAmount":1)", "Speed up client 1 time."},
        {R"("type":"RepaintCar","targetAmount":1)", "Repaint 1 cars."},
        {R"("type":"GarageContent","targetAmount":4)", "Have 4 cars of Truck type in garage."},
        {R"("type":"Advertising","targetAmount":1)", "Start  campaign. (Advertise)."},
    };
    for (const auto& [json, text] : kCases) EXPECT_EQ(Parse(json).Description(), text);
}

// Count takes the progress so far and one report and returns the new progress, so a report that
// misses a condition gives back the old number.
TEST_F(MissionsTest, ReportsCountOnlyWithinTheirConditions) {
    StartAtLevel(0);
    const auto offer = std::make_shared<AdvertisementData>();
    const CarPtr car = offer->carData = Utility::GetRandomCarOfStyle(Style::Truck, false);
    // Four fifths of the market value, such as 8,000 for a car worth 10,000, sits right at the 20
    // percent discount that the challenge below demands.
    car->paidValue = car->MarketValue() * 8 / 10;

    const Challenge bargain =
        Parse(R"("type":"Buy","targetAmount":9,"buyParameters":{"auctionOnlyPercentBelowMP":20})");
    EXPECT_EQ(bargain.Count(0, BuyProgressParameters(BuySource::Market, offer)), 1);
    // Nothing but the type differs between the two reports, so the zero comes from the buy-now
    // offer and not from the price.
    offer->advertisementType = AdvertisementData::AdvertisementType::BuyNow;
    EXPECT_EQ(bargain.Count(0, BuyProgressParameters(BuySource::Market, offer)), 0);

    const Challenge profit = Parse(R"("type":"Sell","targetAmount":9,"sellParameters":{"specifiedMinimumProfit":500})");
    // The minimum itself is enough: a profit of 500 counts, 499 does not.
    EXPECT_EQ(profit.Count(0, SellProgressParameters(car, car->paidValue + 500)), 1);
    EXPECT_EQ(profit.Count(0, SellProgressParameters(car, car->paidValue + 499)), 0);

    const Challenge rent = Parse(R"("type":"Garage","targetAmount":1)");
    const Challenge unlock = Parse(R"("type":"Garage","targetAmount":1,"garageParameters":{"type":"Unlock"})");
    EXPECT_EQ(rent.Count(0, GarageProgressParameters(GarageAction::Unlock, Style::Truck)), 1);
    EXPECT_EQ(unlock.Count(0, GarageProgressParameters(GarageAction::Rent, Style::Truck)), 0);

    // A loss leaves GetProfit where it was, at 5. ReachProfit takes over the reported figure even
    // when it is lower, so 5 becomes 2.
    EXPECT_EQ(Parse(R"("type":"GetProfit","targetAmount":9)").Count(5, ProgressParameters(-3)), 5);
    EXPECT_EQ(Parse(R"("type":"ReachProfit","targetAmount":9)").Count(5, ProgressParameters(2)), 2);
    const Challenge trucks = Parse(R"("type":"GarageContent","targetAmount":9)");
    // Seven cars reported without a style leave the trucks at 1. Three reported trucks set the
    // progress to 3 and are not added to the 1.
    EXPECT_EQ(trucks.Count(1, GarageContentProgressParameters(7)), 1);
    EXPECT_EQ(trucks.Count(1, GarageContentProgressParameters(3, Style::Truck)), 3);
}

TEST_F(MissionsTest, ClaimsPayOnceAndTheLastOneRaisesTheLevelForGood) {
    // A list that is too short: its third status is made afresh.
    StartAtLevel(2, {{1, true, false}, {2, true, false}});
    const std::int64_t cash = InventoryManager::Profile().softCurrency;
    const int reward = MissionsManager::CurrentChallenges()[0].reward.amount;
    // The two given statuses are completed but unclaimed, so the fresh third one is all that is
    // missing, and a single large profit completes it.
    MissionsManager::Instance().ReportProgress(ChallengeType::GetProfit, ProgressParameters(1'000'000));
    game.WaitFor("All challenges completed!");
    game.Tap("Career");
    game.WaitFor("challenge-claim-0");
    game.Wait(0.5);
    // The point is kept because the button may not be found by name after the first tap. The two
    // further taps on the same spot must not pay again.
    const Vec2 claim = game.Find("challenge-claim-0")->point;
    for (int tap = 0; tap < 3; ++tap) game.Tap(claim);
    game.Wait(1);
    EXPECT_EQ(InventoryManager::Profile().softCurrency, cash + reward);

    game.Tap("challenge-claim-1");
    game.Tap("challenge-claim-2");
    game.WaitFor("LEVEL UP!");
    // Checked after a restart, the new level must have been saved and not merely held in memory.
    game.Restart();
    EXPECT_EQ(InventoryManager::Profile().level, 3);
    // The garage that this level asks for is open already.
    EXPECT_TRUE(MissionsManager::ChallengeStatuses().at(0).isCompleted);
    // A status still marked as claimed would keep the new level's reward from being collected.
    EXPECT_TRUE(std::ranges::none_of(MissionsManager::ChallengeStatuses(), &ChallengeStatus::isClaimed));
}

TEST_F(MissionsTest, TheCareerUsesEveryKindOfChallengeAndThenEnds) {
    // At level 30 the career shows its closing text. The claimed status left in the profile must
    // cause neither another level nor an error.
    StartAtLevel(30, {{1, true, true}});
    std::set<ChallengeType> types;
    for (const Mission& mission : Config<MissionsConfig>().missions) {
        for (const Challenge& challenge : mission.challenges) types.insert(challenge.type);
    }
    EXPECT_EQ(types.size(), 10U);
    game.Tap("Career");
    game.WaitFor("You have done it all!");
    EXPECT_EQ(InventoryManager::Profile().level, 30);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace torvane
