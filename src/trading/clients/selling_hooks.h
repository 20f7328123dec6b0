// What selling asks of, and tells, the lessons that teach it.
#pragma once

#include <optional>

#include "platform/runtime/registry.h"

namespace torvane {

// TutorialFSM implements it.
class SellingTutorialHooks {
public:
    virtual ~SellingTutorialHooks() = default;

    virtual bool IsInSecondSellingLesson() const { return false; }
    // While the tutorial runs. `rolledSuccess` is empty when the lesson forced the outcome.
    virtual void OnOfferPlaced(std::optional<bool> /*rolledSuccess*/, bool /*isLastTry*/) {}
};

// TutorialUniqueClient implements it.
class UniqueClientHooks {
public:
    virtual ~UniqueClientHooks() = default;

    // Whenever the selling screen shows a unique client.
    virtual void StartTutorial() {}
};

}  // namespace torvane
