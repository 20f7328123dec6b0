// A remotely tuned number that replaces a configured one only when it is positive: 0, or a reply that leaves it out,
// keeps the configured value. A negative number means nothing, and the reply's check refuses it. Parameters holds
// these; the classes that own the configured values apply them with Or.
#pragma once

#include "platform/json/json.h"

namespace torvane {

template <class Number>
struct RemoteOverride {
    Number value{};

    bool Overrides() const { return value > 0; }
    Number Or(Number configured) const { return Overrides() ? value : configured; }
    // Keeping the configured value always works; an override must lie within the range. False for NaN.
    bool Works(Number lowest, Number highest) const {
        return value == Number{} || (value >= lowest && value <= highest);
    }
};

template <class Number>
void MapJson(JsonArchive& json, RemoteOverride<Number>& override) {
    json.Map(override.value);
}

}  // namespace torvane
