/*
 * Runs the game in a window: reads the options, opens the display, starts the game and stays in
 * the main loop until it ends.
 */
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "app/game.h"
#include "platform/host/display.h"
#include "platform/host/main_loop.h"
#include "platform/host/refusal.h"
#include "platform/storage/data_folder.h"

namespace {

// A failure after this is no refusal to start, and is only written down.
bool hasStarted = false;

}  // namespace

int main(int argc, char** argv) try {
    using namespace torvane;
    CatchQuitSignals();

    // A fresh seed for each start, so two ordinary runs differ.
    GameOptions options{.runtime = {.seed = std::random_device()()}, .services = {.isScripted = false}};
    // Help and bad options leave here, before a window opens.
    if (const auto status = ParseCommandLine(argc, argv, options)) return *status;
    if (options.services.dataFolder.empty()) options.services.dataFolder = DataFolder::DefaultPath();

    Display display(Display::Kind::Window, options.windowSize);
    Game game(options);
    hasStarted = true;
    RunMainLoop(game.runtime, display);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The locals of main are already destroyed and out of reach here, which is why the flag lives
    // outside it.
    if (hasStarted) {
        fmt::print(stderr, "torvane: {}\n", error.what());
    } else {
        torvane::TellWhyTheGameCannotStart(error.what());
    }
    return EXIT_FAILURE;
}
