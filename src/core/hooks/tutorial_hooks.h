// What every feature asks of the first-session tutorial. TutorialFSM implements it.
#pragma once

#include "platform/runtime/registry.h"

namespace torvane {

class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;

    virtual bool IsTutorialRunning() const { return false; }
    // The player has done what the lesson asked. Does nothing unless the tutorial runs.
    virtual void PerformNextTutorialAction() {}
};

inline bool IsTutorialRunning() {
    return Hooks<TutorialHooks>().IsTutorialRunning();
}

}  // namespace torvane
