// What the car cards ask about the waiting client. BarteringManager implements it.
#pragma once

#include <array>

#include "platform/runtime/registry.h"

namespace torvane {

class ClientNeedsHooks {
public:
    static constexpr int kEngine = 0, kTransmission = 1, kMileage = 2;

    virtual ~ClientNeedsHooks() = default;

    // True for each feature that the client insists on.
    virtual std::array<bool, 3> InsistedFeatures() const { return {true, true, true}; }
};

}  // namespace torvane
