// Gives the cars inside a zone the right of way, by raising barriers on the ways that cross theirs. Owned by the
// town's traffic.
#pragma once

#include <vector>

#include "platform/runtime/owner.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_physics.h"

namespace torvane {

class CustomYieldTrigger : public Owner {
public:
    // With a light, the cars inside have the right of way only while it lets them through.
    CustomYieldTrigger(TrafficTrigger& zone, std::vector<TrafficBarrier*> collidersToEnable,
                       TrafficLight* trafficLight);

private:
    void Refresh();

    std::vector<TrafficBarrier*> collidersToEnable;
    int cars = 0;
    bool trafficLightEnabled;
};

}  // namespace torvane
