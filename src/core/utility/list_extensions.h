// Random picks from lists.
#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace torvane::ListExtensions {

// One draw of the game's generator. The list must not be empty.
template <class List>
auto& GetRandom(List& list) {
    return Rng().Pick(list);
}

// A shuffled copy. It draws from a generator seeded by the calendar, and leaves the game's own undisturbed.
template <class List>
List Shuffle(List list) {
    Random(Time().UnixMicroseconds()).Shuffle(list);
    return list;
}

}  // namespace torvane::ListExtensions
