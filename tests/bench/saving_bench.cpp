// What saving and loading cost, with the local store on disk. The budgets, in a release build: 2 ms to save a profile
// with 100 cars, and 150 ms each to save and to load a log of 10,000 trades.
#include <benchmark/benchmark.h>

#include "core/cars/car_generators.h"
#include "core/stats/player_stats.h"
#include "support/core_game.h"
#include "support/temporary_folder.h"

namespace torvane {
namespace {

struct GameOnDisk {
    TemporaryFolder folder;
    CoreGame game{{}, {.dataFolder = folder.Path()}};
};

void LogTrades(std::int64_t count) {
    for (int id = 0; id < count; ++id) {
        const ClientData client{.id = id, .budget = 25'000, .requestedCar = Utility::GetRandomCar(false)};
        PlayerStats::Instance().LogTransaction(TransactionType::SellSuccess, Utility::GetRandomCar(false), &client,
                                               21'500, 1);
    }
}

void SaveProfile(benchmark::State& state) {
    GameOnDisk disk;
    for (int i = 0; i < state.range(0); ++i) disk.game.Inventory().AddCar(Utility::GetRandomCar(false));
    for ([[maybe_unused]] auto iteration : state) {
        disk.game.Inventory().wallet.AddSoftCurrency(1);
        InventoryManager::SaveProfile();
    }
}

void SaveLog(benchmark::State& state) {
    const GameOnDisk disk;
    LogTrades(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        // The text changes in length, so that all of it has to be written again.
        int& firstValue = PlayerStats::Instance().data.transactions.front().transactionValue;
        firstValue = -firstValue;
        PlayerStats::Instance().Save();
    }
}

void LoadLog(benchmark::State& state) {
    const GameOnDisk disk;
    LogTrades(state.range(0));
    PlayerStats::Instance().Save();
    for ([[maybe_unused]] auto iteration : state) PlayerStats::Instance().Load();
}

BENCHMARK(SaveProfile)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLog)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLog)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace torvane
