// Runs a game in a window at the pace of the wall clock, feeding it the desktop's input, until it is told to quit.
#pragma once

namespace torvane {

class Display;
class Runtime;

void RunMainLoop(Runtime& runtime, Display& display);

}  // namespace torvane
