#include <gtest/gtest.h>

#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/remote_config_manager.h"
#include "core/settings/save_data.h"
#include "support/core_game.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

bool Apply(const std::string& fields) {
    return RemoteConfigManager::Instance().ApplyReply(R"({"response":{)" + fields + "}}");
}

std::string EconomyWithGemValue(int gemValue) {
    EconomyData economy = EconomyManager::Data();
    economy.gemValue = gemValue;
    return R"("economyData":)" + ToJson(economy);
}

TEST(RemoteConfig, AReplyOverHttpChangesPricesAndUnlocksGarages) {
    LoopbackServer server;
    server.Answer("/config", {R"({"response":{"carSpecifications":[{"carName":"Burro","basePrice":100}]}})"});
    CoreGame game([](PlayerProfile& profile) { profile.garagesData[4].isUnlocked = false; },
                  {.remoteSettingsUrl = server.Url()});
    const int hauloValue = MakeCar("Haulo")->MarketValue();
    RemoteConfigFetcher::Instance().Init();
    game.runtime.RunFor(5);
    EXPECT_EQ(MakeCar("Burro")->MarketValue(), 70);
    EXPECT_EQ(MakeCar("Haulo")->MarketValue(), hauloValue);
    EXPECT_TRUE(game.Profile().garagesData[4].isUnlocked);
}

TEST(RemoteConfig, MissingKeysResetParametersButLeaveTheEconomy) {
    CoreGame game;
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    ASSERT_TRUE(Apply(R"("typeWeight":0.9,"gemPackIDs":["x"],"future":1,)" + EconomyWithGemValue(50)));
    EXPECT_EQ(parameters.typeWeight, 0.9f);
    EXPECT_EQ(parameters.gemPackIDs.front(), "video");

    ASSERT_TRUE(Apply(R"("allGaragesUnlocked":false)"));
    EXPECT_EQ(parameters.typeWeight, 0.35f);
    EXPECT_EQ(EconomyManager::Data().gemValue, 50);
    EXPECT_FALSE(SaveData::AllGaragesUnlocked());
    EXPECT_TRUE(game.Profile().garagesData[4].isUnlocked);
}

TEST(RemoteConfig, AReplyThatCannotWorkChangesNothing) {
    CoreGame game;
    for (const std::string& fault : std::vector<std::string>{
             EconomyWithGemValue(0), R"("economyData":{"gemValue":5})", R"("gemAmounts":[1,2])", R"("cashPrices":[])",
             R"("containersInterval":0)", R"("startingPriceMultipliers":[1])", R"("carShowDuration":"long")",
             R"("dailySpinData":{"rewardTypes":[8]})", R"("cut)"}) {
        EXPECT_FALSE(Apply(R"("allowRatePopup":true,)" + fault)) << fault;
    }
    EXPECT_FALSE(RemoteConfigManager::Instance().ApplyReply("{}"));
    EXPECT_FALSE(RemoteConfigManager::Instance().parameters.allowRatePopup);
    EXPECT_EQ(EconomyManager::Data().gemValue, 10'000);
}

}  // namespace
}  // namespace torvane
