/*
 * Turns a running clock, wrapped at the cycle's length, into a signal, and raises events only when
 * that signal changes.
 */
#include "platform/traffic/traffic_light.h"

#include <cmath>

namespace torvane {

TrafficLight::TrafficLight(const Timing& timing) : timing(timing), clock(timing.start) {
    Advance(0);
}

void TrafficLight::Advance(float seconds) {
    clock += seconds;
    if (clock >= timing.cycle) clock = std::fmod(clock, timing.cycle);
    const Signal next = clock < timing.green                  ? Signal::Green
                        : clock < timing.green + timing.amber ? Signal::Amber
                                                              : Signal::Red;
    if (next == signal) return;
    const bool wasEnabled = IsTrafficEnabled();
    signal = next;
    signalChanged.Raise(signal);
    // Green to amber raises both events; amber to red raises only signalChanged, as traffic was
    // already halted.
    if (wasEnabled != IsTrafficEnabled()) trafficEnabledChanged.Raise(IsTrafficEnabled());
}

}  // namespace torvane
