// The cheats and resets that the debug panel offers.
#pragma once

#include <span>

namespace torvane {

struct DeveloperOption {
    const char* name;
    void (*run)();
    bool endsTheGame = false;
};

std::span<const DeveloperOption> DeveloperOptions();

}  // namespace torvane
