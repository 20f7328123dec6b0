/*
 * Feeds configuration replies to the remote config manager, once over HTTP and otherwise directly,
 * and checks which values are then in force. A reply that can be read is applied field by field: a
 * value out of range is left out with one warning, while its neighbours are taken. A reply that
 * cannot be read changes nothing. Parameters missing from a reply go back to their defaults, but
 * the economy stays as the last accepted record left it. Most tests therefore compare the state in
 * force and the number of warnings, not just the result of the call.
 */
#include <gmock/gmock.h>

#include "core/cars/cars_config.h"
#include "core/economy/economy_limits.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_config.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/save_data.h"
#include "platform/json/config.h"
#include "platform/runtime/assets.h"
#include "support/core_game.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

// Puts the fields into the envelope that a reply has. The result tells whether the reply could be
// read, not whether its values were accepted: a refused value still gives true. Empty text makes a
// valid reply without fields.
bool Apply(const std::string& fields) {
    return RemoteConfigManager::Instance().ApplyReply(R"({"response":{)" + fields + "}}");
}

// Starts from the economy in force and changes one number, because the record has to be complete:
// a bare {"gemValue":5} is among the refused values below.
std::string EconomyWithGemValue(int gemValue) {
    EconomyData economy = EconomyManager::Data();
    economy.gemValue = gemValue;
    return R"("economyData":)" + ToJson(economy);
}

TEST(RemoteConfig, AReplyOverHttpChangesPricesAndUnlocksGarages) {
    LoopbackServer server;
    server.Answer("/config", {R"({"response":{"carSpecifications":[{"carName":"Burro","basePrice":10000}]}})"});
    // The garage is locked before the game starts, so that finding it open at the end shows the
    // effect of the reply.
    CoreGame game([](PlayerProfile& profile) { profile.garagesData[4].isUnlocked = false; },
                  {.remoteSettingsUrl = server.Url()});
    // Taken before the request, to show that a reply naming one model leaves the value of another
    // alone.
    const int hauloValue = MakeCar("Haulo")->MarketValue();
    RemoteConfigFetcher::Instance().Init();
    game.runtime.RunFor(5);
    EXPECT_EQ(MakeCar("Burro")->MarketValue(), 7000);
    EXPECT_EQ(MakeCar("Haulo")->MarketValue(), hauloValue);
    EXPECT_TRUE(game.Profile().garagesData[4].isUnlocked);
}

TEST(RemoteConfig, MissingKeysResetParametersButLeaveTheEconomy) {
    CoreGame game;
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    // Mixes a parameter that is taken with two keys that must not matter: the pack IDs keep their
    // first entry, and the unknown key does not spoil the reply.
    ASSERT_TRUE(Apply(R"("typeWeight":0.9,"gemPackIDs":["x"],"future":1,)" + EconomyWithGemValue(50)));
    EXPECT_EQ(parameters.typeWeight, 0.9f);
    EXPECT_EQ(parameters.gemPackIDs.front(), "video");

    // This reply has no typeWeight, so the 0.9 from before falls back to 0.35, while the gem value
    // stays at 50. Turning the switch off changes the setting but does not lock garages that are
    // already open.
    ASSERT_TRUE(Apply(R"("allGaragesUnlocked":false)"));
    EXPECT_EQ(parameters.typeWeight, 0.35f);
    EXPECT_EQ(EconomyManager::Data().gemValue, 50);
    EXPECT_FALSE(SaveData::AllGaragesUnlocked());
    EXPECT_TRUE(game.Profile().garagesData[4].isUnlocked);
}

// A wheel of `count` slots of one kind and amount.
std::string SpinSlots(std::string_view kind, int amount, int count) {
    // Two slots of "Car" with amount 1 give the types ["Car","Car"] and the amounts [1,1]. Both
    // lists grow in the same loop, so they have equal length and a refusal cannot come from a
    // mismatch.
    std::string types, amounts;
    for (int slot = 0; slot < count; ++slot) {
        types += fmt::format(R"({}"{}")", slot > 0 ? "," : "", kind);
        amounts += fmt::format("{}{}", slot > 0 ? "," : "", amount);
    }
    return fmt::format(R"("dailySpinData":{{"rewardTypes":[{}],"rewardAmounts":[{}]}})", types, amounts);
}

// What a reply leaves in force: its record, the economy and what the car values are made of.
std::string InForce() {
    // Joined into one text, so that a single comparison notices a change in any of these parts.
    // The value of a car is included because the specifications of the models are in none of the
    // three records.
    return ToJson(RemoteConfigManager::Instance().parameters) + ToJson(EconomyManager::Data()) +
           ToJson(Config<InventoryConfig>()) + std::to_string(MakeCar("Burro")->MarketValue());
}

TEST(RemoteConfig, AValueOutOfRangeIsRefusedAloneWithAWarning) {
    CoreGame game;
    // The state to compare with has the popup allowed, as each faulty reply below also asks for.
    // Equality then proves two things at once: the bad value was left out and the good one beside
    // it was taken.
    ASSERT_TRUE(Apply(R"("allowRatePopup":true)"));
    const std::string taken = InForce();
    // Lists each configured model with a base price of 10. Though it names many cars, it is
    // expected to give one warning like the other entries.
    const std::string everyModelAtTen = [] {
        std::string models;
        for (const CarType& type : Config<CarsConfig>().carTypes) {
            for (const CarSpecification& model : type.carSpecifications)
                models +=
                    fmt::format(R"({}{{"carName":"{}","basePrice":10}})", models.empty() ? "" : ",", model.carName);
        }
        return R"("carSpecifications":[)" + models + "]";
    }();
    // Each entry holds one fault: a number too small, too large or negative, a list of the wrong
    // length, a wrong type or an incomplete record. Some lie just past an end that a later test
    // accepts, such as 5,001 gems against 5,000 or 9 slots against 8.
    for (const std::string& fault :
         std::vector<std::string>{R"("carMileageFactor":2)",
                                  R"("carMileageFactor":0.8)",
                                  R"("carEngineFactor":1e-30)",
                                  R"("carTransmissionFactor":1e30)",
                                  R"("startingPriceMultipliers":[1e30,1e30,1e30,1e30,1e30])",
                                  R"("startingPriceMultipliers":[1])",
                                  R"("auctionPriceIncreaseFactor":1e9)",
                                  everyModelAtTen,
                                  R"("gemAmounts":[1,2])",
                                  R"("gemAmounts":[2,30,80,170,360,950,-2147483648])",
                                  R"("cashPrices":[])",
                                  R"("cashAmounts":[5000,20000,100000,250000,500000,0])",
                                  R"("typeWeight":-1)",
                                  R"("yearWeight":30)",
                                  R"("clientWithMatchingCarProportion":500)",
                                  R"("containersInterval":0)",
                                  R"("carShowDuration":2147483647)",
                                  R"("welcomePackDurationInMinutes":-1)",
                                  R"("buyNowOptionFactor":0)",
                                  R"("dailySpinData":{"rewardTypes":[8]})",
                                  R"("dailySpinData":{"weeklyCash":-5})",
                                  R"("carEngineFactor":-1)",
                                  R"("carMileageFactor":-0.5)",
                                  R"("auctionPriceIncreaseFactor":-5)",
                                  R"("clientWithMatchingCarProportion":-3)",
                                  R"("clientWithMatchingStyleProportion":-2147483648)",
                                  SpinSlots("PremiumCurrency", 10'000'000, 1),
                                  SpinSlots("PremiumCurrency", 5'001, 1),
                                  SpinSlots("SoftCurrency", 1'250'001, 1),
                                  SpinSlots("Car", -1, 1),
                                  SpinSlots("SoftCurrency", 10, 9),
                                  SpinSlots("PremiumCurrency", 1, 1000),
                                  R"("dailySpinData":{"weeklyGems":5001})",
                                  R"("dailySpinData":{"weeklyCash":1250001})",
                                  EconomyWithGemValue(0),
                                  EconomyWithGemValue(2'000'000'000),
                                  R"("economyData":{"gemValue":5})",
                                  R"("economyData":{"gemValue":"5"})",
                                  R"("economyData":[])",
                                  R"("economyData":{"colorData":[{"paintTimeInSeconds":"x"}]})"}) {
        SCOPED_TRACE(fault);
        // Warnings pile up over the loop, so each round counts from where the one before it ended.
        const std::size_t warnings = game.Reports().Values("IS-warning").size();
        // A reply without fields puts the parameters back to their defaults, the popup included.
        // Without this step the popup could still be allowed from the round before, and the
        // comparison would not show that this reply set it.
        ASSERT_TRUE(Apply(""));
        ASSERT_TRUE(Apply(R"("allowRatePopup":true,)" + fault));
        EXPECT_EQ(InForce(), taken);
        EXPECT_EQ(game.Reports().Values("IS-warning").size(), warnings + 1);
    }
}

TEST(RemoteConfig, ARefusedValueKeepsTheOneInForceAndGoodValuesAreTaken) {
    CoreGame game;
    // Moves the values away from their defaults, so that keeping the value in force can be told
    // from falling back: after the refused 7, typeWeight must be 0.9 and not 0.35.
    ASSERT_TRUE(Apply(
        R"("typeWeight":0.9,"carMileageFactor":0.98,"carSpecifications":[{"carName":"Burro","basePrice":5000}])"));
    ASSERT_TRUE(Apply(R"("typeWeight":7,"carMileageFactor":0.5,"carEngineFactor":0,
        "carSpecifications":[{"carName":"Burro","basePrice":0},{"carName":"Haulo","basePrice":20000}])"));
    EXPECT_EQ(RemoteConfigManager::Instance().parameters.typeWeight, 0.9f);
    EXPECT_EQ(Config<InventoryConfig>().carMileageFactor, 0.98f);
    // A factor of 0 means no change, so it is not counted as a refusal.
    EXPECT_EQ(Config<InventoryConfig>().carEngineFactor, 1.1f);
    EXPECT_EQ(MakeCar("Burro")->GetSpecification()->basePrice, 5000);
    EXPECT_EQ(MakeCar("Haulo")->GetSpecification()->basePrice, 20000);
    // One each for typeWeight, carMileageFactor and the price of Burro. Models are judged one by
    // one, so Haulo from the same list still gets its 20000.
    EXPECT_EQ(game.Reports().Values("IS-warning").size(), 3);
}

TEST(RemoteConfig, AReplyThatCannotBeReadChangesNothing) {
    CoreGame game;
    // The first text has the wrong type for a number and the second breaks off inside a string.
    // Both follow a good value, which must not be taken either; that is the difference from a
    // value that is merely out of range.
    for (const std::string& fault : std::vector<std::string>{R"("carShowDuration":"long")", R"("cut)"})
        EXPECT_FALSE(Apply(R"("allowRatePopup":true,)" + fault)) << fault;
    EXPECT_FALSE(RemoteConfigManager::Instance().ApplyReply("{}"));
    EXPECT_FALSE(RemoteConfigManager::Instance().parameters.allowRatePopup);
    // One for each of the three replies, including the one that lacks the response object.
    EXPECT_EQ(game.Reports().Values("IS-warning").size(), 3);
}

TEST(RemoteConfig, TheShippedReplyIsTakenWhole) {
    CoreGame game;
    ASSERT_TRUE(RemoteConfigManager::Instance().ApplyReply(ReadAsset("remote/config.json").value()));
    // The call would return true even if values were refused, so the absence of warnings is what
    // shows that all of the file fits the ranges.
    EXPECT_THAT(game.Reports().Values("IS-warning"), testing::IsEmpty());
}

// At the ends of their ranges, values are taken; 0 keeps what is configured.
TEST(RemoteConfig, ValuesAtTheEndsOfTheirRangesAreTaken) {
    CoreGame game;
    for (const std::string& taken :
         std::vector<std::string>{SpinSlots("PremiumCurrency", 5'000, 8), SpinSlots("SoftCurrency", 1'250'000, 8),
                                  SpinSlots("Car", 1, 2), R"("dailySpinData":{"weeklyGems":2000,"weeklyCash":1250000})",
                                  R"("carEngineFactor":0,"auctionPriceIncreaseFactor":0)",
                                  R"("clientWithMatchingCarProportion":0,"clientWithMatchingStyleProportion":100)",
                                  R"("carMileageFactor":0.97)"}) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(Apply(taken));
        // No warning is expected in any round, so there is no need to count from the round before.
        EXPECT_THAT(game.Reports().Values("IS-warning"), testing::IsEmpty());
    }
    EXPECT_EQ(Config<InventoryConfig>().carMileageFactor, 0.97f);
    // The last entry of the loop left 0.97 in force, and a 0 must neither replace it nor bring
    // back an earlier value.
    ASSERT_TRUE(Apply(R"("carMileageFactor":0)"));
    EXPECT_EQ(Config<InventoryConfig>().carMileageFactor, 0.97f);
}

// The packs of a reply and the prices of its economy record end at the same limits.
TEST(RemoteConfig, PacksAndPricesShareTheEconomysLimits) {
    CoreGame game;
    using namespace economy_limits;
    const auto economyWith = [](int garagePrice, int gemPrice, int rentMinutes) {
        EconomyData economy = EconomyManager::Data();
        // Assigning over the present size keeps the number of prices, so that a refusal can come
        // from the amount alone.
        economy.garagePrices.assign(economy.garagePrices.size(), garagePrice);
        economy.garagePremiumPrices.assign(economy.garagePremiumPrices.size(), gemPrice);
        economy.garageRentTimeInMinutes = rentMinutes;
        return R"("economyData":)" + ToJson(economy);
    };
    struct Case {
        std::string fields;
        bool taken;
    };
    // Pairs a value at the limit with one just above it. In the economy records one of the three
    // numbers is raised at a time while the others stay at their limits, so each limit is tested
    // on its own.
    const Case cases[] = {
        {fmt::format(R"("cashAmounts":[5000,20000,100000,250000,500000,{}])", kMostCash), true},
        {fmt::format(R"("cashAmounts":[5000,20000,100000,250000,500000,{}])", kMostCash + 1), false},
        {fmt::format(R"("gemAmounts":[2,30,80,170,360,950,{}])", kMostGems), true},
        {fmt::format(R"("gemAmounts":[2,30,80,170,360,950,{}])", kMostGems + 1), false},
        {fmt::format(R"("containersInterval":{})", kLongestSeconds), true},
        {fmt::format(R"("containersInterval":{})", kLongestSeconds + 1), false},
        {economyWith(kMostCash, kMostGems, kLongestMinutes), true},
        {economyWith(kMostCash + 1, kMostGems, kLongestMinutes), false},
        {economyWith(kMostCash, kMostGems + 1, kLongestMinutes), false},
        {economyWith(kMostCash, kMostGems, kLongestMinutes + 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::size_t warnings = game.Reports().Values("IS-warning").size();
        // True for both kinds of case; the warning count below tells a refused value from a taken
        // one.
        ASSERT_TRUE(Apply(c.fields));
        EXPECT_EQ(game.Reports().Values("IS-warning").size(), warnings + (c.taken ? 0 : 1));
    }
}

}  // namespace
}  // namespace torvane
