#include "core/stats/player_stats.h"

#include <gmock/gmock.h>

#include "platform/storage/local_store.h"
#include "support/core_game.h"

namespace torvane {
namespace {

TEST(PlayerStats, TheLogOutlivesARestartAndASecondInstance) {
    CoreGame game;
    const CarPtr car = MakeCar("Haulo");
    const ClientData client{.id = 4, .budget = 900, .requestedCar = MakeCar("Burro")};
    const DateTime then = DateTime::Now();
    PlayerStats::Instance().LogTransaction(TransactionType::CarBuy, car, 500);
    PlayerStats::Instance().LogTransaction(TransactionType::SellSuccess, car, &client, 800, 2);
    game.Root().Add<PlayerStats>();
    game.Away(60);

    const std::string blankCar = ToJson(CarData());
    EXPECT_THAT(
        LocalStore::Instance().GetString("PlayerStats"),
        testing::StartsWith(fmt::format(
            R"({{"transactions":[{{"id":0,"transactionType":4,"attempts":0,"transactionValue":500,"carData":{},)"
            R"("clientID":-1,"clientBudget":0,"clientRequestedCar":{},"walletBalance":2000,"garageValue":0,)"
            R"("timeStampSerialized":"{}"}},)",
            ToJson(car), blankCar, then.ToBinaryText())));
    game.Reload();
    const Transaction& sale = PlayerStats::Instance().data.transactions.at(1);
    EXPECT_EQ(sale.id, 1);
    EXPECT_EQ(sale.clientRequestedCar->carName, "Burro");
    EXPECT_EQ(sale.timeStamp, then);
}

}  // namespace
}  // namespace torvane
