// Starts the garage's lessons as a player meets them, for the playthroughs that look at them.
#pragma once

#include <functional>

#include "core/cars/car_data.h"
#include "core/profile/player_profile.h"
#include "driver/game_driver.h"

namespace torvane {

// The words the painting lesson opens with.
inline constexpr const char* kPaintingLesson = "could use a fresh coat";

// Ready to play with a full garage of that style, `slots` long (a list of 5 is longer than the screen).
void StartWithFullGarage(GameDriver& game, CarData::Style style, int slots,
                         const std::function<void(PlayerProfile&)>& edit = {});
// The painting lesson, not yet seen, waits for a purchase: this makes one seem to happen and opens the garage, where
// the lesson then speaks.
void OpenGarageForThePaintingLesson(GameDriver& game);

}  // namespace torvane
