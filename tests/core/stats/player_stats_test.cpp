/*
 * Checks that logged transactions reach the local store as JSON and come back after a reload. The
 * first test pins the stored text of one entry and reads the next one back as an object. The
 * second damages a good document in one place at a time, stores it again and reloads. Both let the
 * game go through Away before they read the store.
 */
#include "core/stats/player_stats.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/profile/saved_documents.h"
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

    // A purchase has no client, yet its entry carries a blank car as clientRequestedCar, beside
    // clientID -1 and clientBudget 0.
    const std::string blankCar = ToJson(CarData());
    // Doubled braces are fmt's escape for single ones. The comparison ends at the comma after
    // entry 0; the second entry is checked by reading it back after the reload.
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

// One damaged entry, or one damaged value in an entry, never costs the player the rest of the history.
TEST(PlayerStats, AValueThatCannotBeReadCostsThatValueOrEntryAlone) {
    CoreGame game;
    const CarPtr car = MakeCar("Haulo");
    for (int price : {100, 200, 300}) PlayerStats::Instance().LogTransaction(TransactionType::CarBuy, car, price);
    game.Away(1);
    const std::string good = LocalStore::Instance().GetString(kPlayerStatsKey);
    // A damaged field leaves its entry in place: an array as the price reads as 0, and 1e400 as
    // the largest int. Only the entry replaced as a whole by 7 drops out, so 100, 200, 300 becomes
    // 100, 300.
    const struct {
        const char* pointer;
        const char* value;
        std::vector<int> prices;  // Of the entries read.
    } cases[] = {
        {"/transactions/0/walletBalance", R"("lots")", {100, 200, 300}},
        {"/transactions/0/transactionValue", "1e400", {std::numeric_limits<int>::max(), 200, 300}},
        {"/transactions/1/transactionValue", "[]", {100, 0, 300}},
        {"/transactions/1/carData/seed", "{}", {100, 200, 300}},
        {"/transactions/2/transactionType", R"("Theft")", {100, 200, 300}},
        {"/transactions/1", "7", {100, 300}},
        {"/transactions/2/timeStampSerialized", "false", {100, 200, 300}},
    };
    for (const auto& [pointer, value, prices] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", pointer, value));
        auto document = nlohmann::ordered_json::parse(good);
        // A marker goes in first and is swapped as text afterwards, because 1e400 does not fit a
        // double and the JSON library would refuse to parse it. The 3 replaced characters are the
        // @ and its two quotes.
        document[nlohmann::ordered_json::json_pointer(pointer)] = "@";
        std::string text = document.dump();
        LocalStore::Instance().SetString(kPlayerStatsKey, text.replace(text.find(R"("@")"), 3, value));
        game.Reload();
        const PlayerStats& stats = PlayerStats::Instance();
        EXPECT_FALSE(stats.wasUnreadable);
        std::vector<int> read;
        for (const Transaction& entry : stats.data.transactions) {
            read.push_back(entry.transactionValue);
            EXPECT_NE(entry.carData, nullptr);
        }
        EXPECT_EQ(read, prices);
    }
    EXPECT_THAT(game.Reports().Values("IS-warning"),
                testing::Contains("PlayerStats: transactions[1].transactionValue: expected a whole number; the default "
                                  "was taken"));
}

}  // namespace
}  // namespace torvane
