// Runs a game in a window at the pace of the wall clock, feeding it the desktop's input, until it is told to quit.
#pragma once

namespace torvane {

class Display;
class Runtime;

// From here on SIGHUP and SIGQUIT quit the game that the main loop runs, as SIGINT and SIGTERM do, with its save;
// one that arrives before the loop starts quits it at once. Call it first thing, before anything that takes long.
void CatchQuitSignals();

void RunMainLoop(Runtime& runtime, Display& display);

}  // namespace torvane
