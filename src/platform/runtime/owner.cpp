#include "platform/runtime/owner.h"

#include "platform/runtime/log.h"

namespace torvane {
namespace {

// The parameter lives in the coroutine's frame, and the lambda's captures with it.
Routine RunLambda(std::function<Routine()> lambda) {
    co_await lambda();
}

}  // namespace

Task Owner::StartRoutine(std::function<Routine()> lambda) const {
    return StartRoutine(RunLambda(std::move(lambda)));
}

Tween Owner::After(float realSeconds, Action action) const {
    return Tween::DelayedCall(*this, realSeconds, std::move(action));
}

void Owner::CancelAll() {
    if (!life->alive) return;
    life->alive = false;
    life = std::make_shared<LifeState>();
}

void FailOnDeadHandle() {
    Fatal("used a handle whose target is gone");
}

}  // namespace torvane
