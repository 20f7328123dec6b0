// A short spell of random play from each kind of save. torvane-monkey plays the long ones.
#include "driver/monkey.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

class RandomPlay : public testing::TestWithParam<StartingSave> {};

TEST_P(RandomPlay, BreaksNoRuleAndFindsAWayOut) {
    GameDriver game;
    StartFrom(game, GetParam());
    Monkey monkey(game, {});
    monkey.Play(600);
    monkey.FindWayOut();
}

INSTANTIATE_TEST_SUITE_P(Saves, RandomPlay, testing::ValuesIn(kStartingSaves));

}  // namespace
}  // namespace torvane
