// A player who touches at random, goes away and restarts, and checks after every input what must always hold: no logged
// error, no negative balance, and now and then that the screen can be left. A broken rule throws DriverError. A test or
// the monkey program owns one, beside the driver that it plays. The same seed plays the same game.
#pragma once

#include <deque>
#include <map>
#include <random>

#include "driver/game_driver.h"

namespace torvane {

enum class StartingSave { NewPlayer, AfterTutorial, Broke, Advanced };
inline constexpr std::array kStartingSaves{StartingSave::NewPlayer, StartingSave::AfterTutorial, StartingSave::Broke,
                                           StartingSave::Advanced};

// Starts the game and logs in.
void StartFrom(GameDriver& game, StartingSave save);

struct MonkeyOptions {
    std::uint64_t seed = 1;
    bool restarts = true;
    // How often it sets out to buy or sell a car, in place of a single touch.
    double errandShare = 0.04;
    // Targets whose names start so are left alone.
    std::vector<std::string> spared;
    // Hears every input before it is made.
    std::function<void(const std::string&)> trace;
    // Hears of every absence, and of its length in seconds, before it begins.
    std::function<void(double)> away;
};

class Monkey {
public:
    Monkey(GameDriver& game, MonkeyOptions options);

    // Makes at least that many inputs.
    void Play(long long count);
    // Goes on, without restarting, until the main view changes.
    void FindWayOut();

    long long Inputs() const { return inputs; }
    // How often each target was touched. Numbered targets count as one.
    const std::map<std::string, int>& Touched() const { return touched; }

private:
    void Step();
    void RunErrand();
    void TouchSomething(std::map<std::string, int>& tally);
    void Touch(const TouchTarget& target);
    void Swipe(Vec2 from, Vec2 to);
    void Interrupt();
    void Restart();
    void TapAt(Vec2 pixel, const std::string& what);
    // Makes one input, unless the one before it made the game quit, and checks the rules.
    void Input(const std::string& what, const std::function<void()>& make);
    [[noreturn]] void Fail(const std::string& problem);

    bool IsSpared(const TouchTarget& target) const;
    bool Chance(double share) { return Between(0, 1) < share; }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    template <class List>
    const auto& OneOf(const List& list) {
        return list[random() % std::size(list)];
    }
    Vec2 Anywhere();

    GameDriver& game;
    MonkeyOptions options;
    // Not the game's generator, so that the monkey's choices leave the game's draws alone.
    std::mt19937_64 random;
    long long inputs = 0;
    std::map<std::string, int> touched;
    std::deque<std::string> lastInputs;
};

}  // namespace torvane
