// A player new to the game who does what the guide's bubble and hand ask, and nothing else. The first-play tests and
// the layout checks walk the tutorial with it.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "driver/game_driver.h"

namespace torvane {

class NewPlayer {
public:
    explicit NewPlayer(std::uint64_t seed, glm::ivec2 windowSize = {540, 960});

    static bool IsInTutorial();

    // One look at the screen and one answer to it.
    void Act();
    void PlayUntil(const std::function<bool()>& done, const std::function<void()>& meddle = {});
    bool Saw(std::string_view part) const;

    GameDriver game;
    // Where on the slider it offers when left to itself.
    std::function<float()> greed = [] { return 0.05f; };
    // How far past the slider's dot it lets go of the handle, in pixels.
    float dotOvershoot = 30;

private:
    std::optional<TouchTarget> FirstOf(std::initializer_list<const char*> names);
    static std::optional<Vec2> Fingertip();
    void SetPrice(const TouchTarget& slider);

    std::set<std::string> seen;
};

}  // namespace torvane
