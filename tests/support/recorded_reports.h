// Collects what the running game reports to the tracker, the attribution service and the analytics service.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/registry.h"
#include "platform/services/reporting/event_log.h"

namespace torvane {

class RecordedReports : private Owner {
public:
    RecordedReports() {
        Service<EventLog>().reported.Subscribe(*this, [this](const ReportedEvent& event) { all.push_back(event); });
    }

    // The value of every tracker tag of that name, in order.
    std::vector<std::string> Values(const std::string& tag) const {
        std::vector<std::string> values;
        for (const ReportedEvent& event : all) {
            if (event.channel == ReportedEvent::Channel::Tracker && event.name == tag) values.push_back(event.value);
        }
        return values;
    }

    std::vector<ReportedEvent> all;
};

}  // namespace torvane
