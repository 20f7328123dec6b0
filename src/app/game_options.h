// How a game is to be run, and the command line that says so.
#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

#include "platform/runtime/runtime.h"
#include "platform/services/outside_services.h"

namespace CLI {
class App;
}

namespace torvane {

struct GameOptions {
    glm::ivec2 windowSize{540, 960};
    RuntimeOptions runtime;
    OutsideServicesOptions services;
};

// Reads the command line over the defaults in `options`; `addMore` declares a program's own options. Returns an exit
// status when the program is to stop here, after printing the help or one line about a bad option.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore = {});

}  // namespace torvane
