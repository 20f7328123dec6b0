// The dealership's name as the backend shows it to other players. Names there are unique: when another player has one,
// the game asks again with a number after it (" #" and eight digits), and the profile keeps the name so numbered. The
// signs in town show it as it was typed.
#pragma once

#include <string>
#include <string_view>

namespace torvane {

// The name with a new number drawn from the game's generator.
std::string WithNameNumber(std::string_view name);
// The name without such a number; any other name as it is.
std::string_view WithoutNameNumber(std::string_view name);

}  // namespace torvane
