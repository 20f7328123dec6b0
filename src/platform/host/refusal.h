// Tells why the game cannot start. The program calls it when the game refuses to start, before it exits.
#pragma once

#include <string_view>

namespace torvane {

// Writes the reason as one line on standard error, which a terminal shows, and also in a message box, since nobody
// reads standard error when the game was started from a desktop. The box waits for the player.
void TellWhyTheGameCannotStart(std::string_view reason);

// Whether a message box can be shown and someone may be there to close it: not under a video driver that shows
// nothing, as the tests and scripts use, and not without a display server. Takes the environment's values.
bool CanShowMessageBox(const char* videoDriver, const char* x11Display, const char* waylandDisplay);

}  // namespace torvane
