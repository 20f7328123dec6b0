// The stand-in of the consent service. Its form is a test sheet, whose answer the device remembers. The game owns it
// as a service.
#pragma once

#include "platform/services/consent/consent_service.h"

namespace torvane {

class LocalConsent : public ConsentService {
public:
    explicit LocalConsent(bool gdprApplies) : gdprApplies(gdprApplies) {}

    void Start(const Owner& owner, std::function<void(ConsentStatus)> done) override;
    void ShowForm(const Owner& owner, Action closed) override;
    ConsentState State() const override;

    // Whether the player is taken to live where consent must be asked for.
    bool gdprApplies;
    bool unreachable = false;
};

}  // namespace torvane
