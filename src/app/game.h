// One run of Torvane: the runtime with its services, and the first scene about to load. The program owns one and runs
// it in a window; the driver owns one and runs it on a virtual clock.
#pragma once

#include "app/game_options.h"

namespace torvane {

class Game {
public:
    // Throws std::runtime_error, with a line fit to show the player, when the game cannot start.
    explicit Game(const GameOptions& options);

    Runtime runtime;
};

}  // namespace torvane
