/*
 * Lets another program play the game through text: each line of standard input is a command, and
 * its answer goes to standard output. The loop ends with the input or with the game, and an
 * exception ends the program with a message on standard error.
 */
#include <ctime>
#include <iostream>

#include <CLI/App.hpp>

#include "driver/driver_protocol.h"
#include "driver/game_driver.h"

int main(int argc, char** argv) try {
    using namespace torvane;

    GameOptions options;
    std::int64_t now = std::time(nullptr);
    bool ready = false;
    const auto addOwnOptions = [&](CLI::App& app) {
        app.add_option("--seed", options.runtime.seed, "Seeds the game's generator");
        app.add_option("--now", now, "The date at the start, in Unix seconds");
        app.add_flag("--ready", ready, "Start on the map, with the tutorial and the introductions done");
    };
    if (const auto status = ParseCommandLine(argc, argv, options, addOwnOptions)) return *status;
    options.runtime.startUnixSeconds = now;

    GameDriver driver(options);
    ready ? driver.StartReadyToPlay() : driver.Start();
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        // std::endl flushes, so a caller at the other end of a pipe gets the answer before it
        // sends its next command.
        std::cout << AnswerCommand(driver, line) << std::endl;
    }
    if (driver.IsRunning()) driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "torvane-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
