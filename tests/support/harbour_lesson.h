// The captain's and the mayor's lessons at the harbour and the car show, as a player who does what the screen asks for
// meets them. The harbour playthroughs and the layout checks share it.
#pragma once

#include <string>

#include "platform/widgets/canvas.h"

namespace torvane {

struct PlayerProfile;

// A player of the third level with neither the harbour nor the car show introduced yet.
void PrepareForHarbourLesson(PlayerProfile& profile);
// The name of what the screen asks to be tapped next; empty while it asks for nothing.
std::string HarbourLessonNextTap(const ScreenDescription& screen);

}  // namespace torvane
