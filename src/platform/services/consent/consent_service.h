// The consent-management service, which knows whether the player must be asked about their data, and asks. The game
// owns one as a service.
#pragma once

#include <string>

#include "platform/json/json.h"
#include "platform/runtime/event.h"

namespace torvane {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
JSON_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentState {
    ConsentStatus status = ConsentStatus::Unknown;
    bool gdprApplies = false;
    bool canShowAds = false;
    bool canShowPersonalizedAds = false;
    // A '1' or a '0' for each purpose and for each vendor, which are counted from 1.
    std::string purposeConsents;
    std::string vendorConsents;
    std::string additionalConsent;
};

class ConsentService {
public:
    virtual ~ConsentService() = default;

    // Both answer on a later frame, unless the owner has ended.
    virtual void Start(const Owner& owner, std::function<void(ConsentStatus)> done) = 0;
    virtual void ShowForm(const Owner& owner, Action closed) = 0;
    virtual ConsentState State() const = 0;

    Event<> statusChanged;
};

}  // namespace torvane
