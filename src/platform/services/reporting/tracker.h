// The advertising-event tracker, which also serves the remote settings. The game owns one as a service.
#pragma once

#include <functional>
#include <string>

namespace torvane {

class Owner;

class Tracker {
public:
    using TextCallback = std::function<void(const std::string&)>;

    virtual ~Tracker() = default;

    virtual void Init(const std::string& applicationId, const std::string& clientKey,
                      const std::string& dataCentre) = 0;
    // Empty until the tracker has learnt it, some time after Init.
    virtual std::string AdvertisingId() const = 0;

    virtual void SendTag(const std::string& name, const std::string& value, const std::string& parameters) = 0;

    // Calls one of the two on a later frame, with the reply or with what went wrong, unless the owner has ended.
    virtual void FetchSettings(const Owner& owner, const std::string& element, const std::string& parameters,
                               TextCallback onReply, TextCallback onError) = 0;
};

}  // namespace torvane
