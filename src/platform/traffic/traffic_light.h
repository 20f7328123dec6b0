// A light that repeats green, amber and red on a fixed cycle. Owned and advanced by the TrafficSystem.
#pragma once

#include "platform/runtime/event.h"

namespace torvane {

class TrafficLight {
public:
    enum class Signal { Green, Amber, Red };

    // Seconds. The light is red for the rest of the cycle.
    struct Timing {
        float cycle = 18;
        float green = 7;
        float amber = 1.5f;
        float start = 0;  // how far into its cycle the light begins
    };

    explicit TrafficLight(const Timing& timing);

    void Advance(float seconds);
    Signal CurrentSignal() const { return signal; }
    bool IsTrafficEnabled() const { return signal == Signal::Green; }

    Event<bool> trafficEnabledChanged;
    Event<Signal> signalChanged;

private:
    Timing timing;
    float clock;
    Signal signal = Signal::Red;
};

}  // namespace torvane
