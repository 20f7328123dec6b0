// The game's three scenes: the first is replaced by the garage scene, and the main scene is added to that.
#pragma once

namespace torvane {

inline constexpr const char* kFirstScene = "Splash";
inline constexpr const char* kGarageScene = "Garage";
inline constexpr const char* kMainScene = "MainScene";

}  // namespace torvane
