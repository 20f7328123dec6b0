// The stand-ins of the three reporting services. All write to the EventLog; the game owns them as services.
#pragma once

#include <string>

#include "platform/services/reporting/analytics_service.h"
#include "platform/services/reporting/attribution_service.h"
#include "platform/services/reporting/tracker.h"

namespace torvane {

// Remote settings are `GET URL/<element>` when the build names an address, with the request's parameters in the
// header X-Parameters; otherwise they are the bundled remote/<element>.json.
class LocalTracker : public Tracker, private Owner {
public:
    void Init(const std::string& applicationId, const std::string& clientKey, const std::string& dataCentre) override;
    std::string AdvertisingId() const override { return advertisingId; }
    void SendTag(const std::string& name, const std::string& value, const std::string& parameters) override;
    void FetchSettings(const Owner& owner, const std::string& element, const std::string& parameters,
                       TextCallback onReply, TextCallback onError) override;

    // The element and its reply, just before whoever asked hears of it.
    Event<const std::string&, const std::string&> settingsReceived;

private:
    std::string advertisingId;
};

// An installation counts as coming from a short link when that link started its first run.
class LocalAttribution : public AttributionService, private Owner {
public:
    explicit LocalAttribution(std::string launchLink) : launchLink(std::move(launchLink)) {}

    void Start(const std::string& developerKey, const std::string& applicationId) override;
    void SendEvent(const std::string& name, const EventValues& values) override;
    void Log(const std::string& text) override;
    std::string ShortLink(const std::string& query) const override;

    bool unreachable = false;

private:
    void Announce();

    std::string launchLink;
};

class LocalAnalytics : public AnalyticsService {
public:
    void CheckDependencies(const Owner& owner, std::function<void(const std::string&)> done) override;
    void SendEvent(const std::string& name, const EventValues& parameters) override;

    std::string status = kAvailable;
};

}  // namespace torvane
