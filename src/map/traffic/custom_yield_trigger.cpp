/*
 * Counts the cars in a zone and raises the given barriers while at least one is inside and the
 * light, if any, lets traffic through. Each change of either input goes through Refresh, which
 * sets the barriers afresh.
 */
#include "map/traffic/custom_yield_trigger.h"

namespace torvane {

CustomYieldTrigger::CustomYieldTrigger(TrafficTrigger& zone, std::vector<TrafficBarrier*> collidersToEnable,
                                       TrafficLight* trafficLight)
    : collidersToEnable(std::move(collidersToEnable)),
      trafficLightEnabled(!trafficLight || trafficLight->IsTrafficEnabled()) {
    zone.entered.Subscribe(*this, [this](TrafficCar&) {
        // A count and not a flag: when one of two cars leaves, the other still holds the barriers
        // up.
        ++cars;
        Refresh();
    });
    zone.left.Subscribe(*this, [this](TrafficCar&) {
        --cars;
        Refresh();
    });
    if (trafficLight) {
        trafficLight->trafficEnabledChanged.Subscribe(*this, [this](bool enabled) {
            trafficLightEnabled = enabled;
            Refresh();
        });
    }
    // Lowers the barriers at the start, when no car has been counted yet.
    Refresh();
}

void CustomYieldTrigger::Refresh() {
    for (TrafficBarrier* barrier : collidersToEnable) barrier->active = cars > 0 && trafficLightEnabled;
}

}  // namespace torvane
