// What subscriptions, tweens, routines and handles hold on to in order to learn that their owner is gone.
#pragma once

#include <functional>
#include <memory>

namespace torvane {

using Action = std::function<void()>;

struct LifeState {
    bool alive = true;
    // Raised to end every tween, or every routine, that was started before.
    unsigned tweenEpoch = 0;
    unsigned routineEpoch = 0;
};

using Life = std::shared_ptr<const LifeState>;

}  // namespace torvane
