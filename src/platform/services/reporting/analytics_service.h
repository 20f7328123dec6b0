// The analytics service. The game owns one as a service.
#pragma once

#include <functional>
#include <string>

#include "platform/services/reporting/event_log.h"

namespace torvane {

class Owner;

class AnalyticsService {
public:
    // The service's standard events.
    static constexpr const char* kTutorialCompleteEvent = "tutorial_complete";
    static constexpr const char* kPurchaseEvent = "purchase";
    // The status that allows events to be sent.
    static constexpr const char* kAvailable = "available";

    virtual ~AnalyticsService() = default;

    virtual void CheckDependencies(const Owner& owner, std::function<void(const std::string& status)> done) = 0;
    virtual void SendEvent(const std::string& name, const EventValues& parameters) = 0;
};

}  // namespace torvane
