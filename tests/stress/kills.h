// Kills the game with SIGKILL at random moments of play, to show that the save survives.
#pragma once

#include "app/game_options.h"

namespace torvane {

// Each life is a child process that starts on what the last one left, checks that the save loads and holds every trade
// that was finished before the kill, and plays at random. Prints what it finds, and returns whether all was well.
bool SurvivesKills(GameOptions options, int kills);

}  // namespace torvane
