// The part of the driver that looks into the game's own state, rather than at the screen.
#include "driver/game_driver.h"

namespace torvane {

void GameDriver::StartReadyToPlay(const std::function<void(PlayerProfile&)>&) {
    throw DriverError("this build has no profile to start from");
}

std::optional<std::string> GameDriver::View() {
    return std::nullopt;
}

std::optional<std::string> GameDriver::ProfileDocument() {
    return std::nullopt;
}

}  // namespace torvane
