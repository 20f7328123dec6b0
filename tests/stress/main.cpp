// torvane-monkey: plays the game at random, and says which rule broke under which seed. See docs/testing.md.
#include <CLI/App.hpp>

#include "core/inventory/inventory_manager.h"
#include "driver/monkey.h"
#include "stress/kills.h"

namespace torvane {
namespace {

// A positive kills switches the program to the kill test, in which seeds, inputs and the other
// fields here go unused.
struct Run {
    int seeds = 1, kills = 0;
    long long inputs = 2000;
    bool traces = false, draws = false, listsTargets = false;
    std::string shot;
};

// Returns false if starting or playing throws. The driver is built outside the inner try, so an
// exception from its constructor reaches main and ends the whole run.
bool PlaySeed(const GameOptions& options, const Run& run, std::map<std::string, int>& touched) {
    const std::uint64_t seed = options.runtime.seed;
    GameDriver game(options);
    // Holds game and run by reference, so both must outlive the monkey that calls it.
    const auto trace = [&](const std::string& input) {
        if (run.traces) fmt::print(stderr, "{}\n", input);
        if (run.draws) game.Draw();
    };
    Monkey monkey(game, {.seed = seed, .trace = trace});
    // Said first, so that a crash leaves its seed behind.
    fmt::print("seed {}: ", seed);
    // The line has no newline yet, so buffered text could be lost in a crash without this.
    std::fflush(stdout);
    try {
        // Consecutive seeds cycle through the starting saves: with three of them, seeds 6, 7 and 8
        // would take indexes 0, 1 and 2.
        StartFrom(game, kStartingSaves[seed % kStartingSaves.size()]);
        monkey.Play(run.inputs);
        const PlayerProfile& profile = InventoryManager::Profile();
        fmt::print("{} inputs, level {}, {} cars bought and {} sold\n", monkey.Inputs(), profile.VisibleLevel(),
                   profile.carsPurchased, profile.carsSold);
        // Reached only when play finishes, so a failed seed adds nothing to the totals.
        for (const auto& [name, count] : monkey.Touched()) touched[name] += count;
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED {}\n", error.what());
        // The failure may have come before the game was running, when there is nothing to picture.
        if (!run.shot.empty() && game.IsRunning()) game.Shot(run.shot);
        return false;
    }
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) try {
    using namespace torvane;

    GameOptions options;
    Run run;
    const auto addOwnOptions = [&](CLI::App& app) {
        app.add_option("--seed", options.runtime.seed, "The first seed, which also picks the save to start from");
        app.add_option("--seeds", run.seeds, "How many seeds to play");
        app.add_option("--inputs", run.inputs, "How many inputs to make under each seed");
        app.add_option("--kills", run.kills, "Instead, kill the game this often and check its save");
        app.add_option("--shot", run.shot, "Where to write a picture of a failure");
        app.add_flag("--draw", run.draws, "Draw a frame before every input");
        app.add_flag("--trace", run.traces, "Write every input to standard error");
        app.add_flag("--targets", run.listsTargets, "List how often each target was touched");
    };
    // A status that is present ends the program, even when its value is 0.
    if (const auto status = ParseCommandLine(argc, argv, options, addOwnOptions)) return *status;
    if (run.kills > 0) return SurvivesKills(options, run.kills) ? EXIT_SUCCESS : EXIT_FAILURE;

    // The &= below does not short-circuit, so the remaining seeds still play after one fails.
    bool passed = true;
    std::map<std::string, int> touched;
    // PlaySeed reads its seed from the options, so it advances there: --seed 40 --seeds 3 plays
    // 40, 41 and 42.
    for (int played = 0; played < run.seeds; ++played, ++options.runtime.seed)
        passed &= PlaySeed(options, run, touched);
    if (run.listsTargets) {
        for (const auto& [name, count] : touched) fmt::print("{:6} {}\n", count, name);
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "torvane-monkey: {}\n", error.what());
    return EXIT_FAILURE;
}
