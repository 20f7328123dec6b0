#include <gtest/gtest.h>

#include "driver/game_driver.h"
#include "services/backend/play_fab_manager.h"

namespace torvane {
namespace {

// The driver's seed repeats a run down to the account that the stand-in backend makes for it.
TEST(SeededRun, TheSameSeedMakesTheSameAccount) {
    const auto accountOf = [](std::uint64_t seed) {
        GameOptions options;
        options.runtime.seed = seed;
        GameDriver game(options);
        game.StartReadyToPlay();
        return PlayFabManager::Instance().GetPlayFabId();
    };
    const std::string first = accountOf(11);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(accountOf(11), first);
    EXPECT_NE(accountOf(12), first);
}

}  // namespace
}  // namespace torvane
