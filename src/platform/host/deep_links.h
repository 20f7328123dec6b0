// The addresses that open the game. The running game owns it.
#pragma once

#include <string>

#include "platform/runtime/event.h"
#include "platform/runtime/registry.h"

namespace torvane {

struct DeepLinks {
    static DeepLinks& Instance() { return PerGame<DeepLinks>(); }

    // The one that started this run, or empty.
    std::string launchUrl;
    // One that arrives while the game runs.
    Event<const std::string&> activated;
};

}  // namespace torvane
