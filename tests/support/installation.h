// A driven game whose backend is a file that the test can look into and share with other installations.
#pragma once

#include "driver/game_driver.h"
#include "platform/services/backend/backend_types.h"
#include "platform/services/backend/push_message.h"

namespace torvane {

// The options of an installation whose backend lies in that folder.
GameOptions SharingBackend(const TemporaryFolder& server);

// Taps the splash screen's social login and gives that name, without waiting for the outcome.
void GiveSocialName(GameDriver& game, const std::string& name);

// All that the backend holds for the player who is logged in to that game.
UserData CloudData(const TemporaryFolder& server, GameDriver& game);

// Puts a message into the backend's inbox of the player who is logged in to that game.
void SendPush(const TemporaryFolder& server, GameDriver& game, const PushMessage& message);

// The values of the game's tracker tags of that name, in order.
std::vector<std::string> TagValues(const GameDriver& game, const std::string& tag);

}  // namespace torvane
