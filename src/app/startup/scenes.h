// The way through the game's three scenes: the login, the loading of the saved game, and the game itself.
#pragma once

namespace torvane {

// Registers the scenes and loads the first.
void StartScenes();

}  // namespace torvane
