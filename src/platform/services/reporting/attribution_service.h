// The install-attribution service: it knows where the player came from and makes invitation links. The game owns one
// as a service.
#pragma once

#include <string>

#include "platform/runtime/event.h"
#include "platform/services/reporting/event_log.h"

namespace torvane {

class AttributionService {
public:
    virtual ~AttributionService() = default;

    // From here on, conversion data or its failure is announced whenever the game comes to the front.
    virtual void Start(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values = {}) = 0;
    // Adds a line to the service's own log.
    virtual void Log(const std::string& text) = 0;
    // A link that installs the game and hands `query` back in the newcomer's conversion data.
    virtual std::string ShortLink(const std::string& query) const = 0;

    Event<const std::string&> conversionDataReceived;  // A JSON object.
    Event<const std::string&> conversionDataFailed;
    Event<const std::string&> appOpenAttributed;  // A short link opened a game that was installed already.
    Event<const std::string&> appOpenAttributionFailed;
};

}  // namespace torvane
