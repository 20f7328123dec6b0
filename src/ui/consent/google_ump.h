// The game's way to the consent service. The tutorial starts it, and the privacy panel opens its form again.
#pragma once

#include "platform/services/consent/consent_service.h"

namespace torvane {

class GoogleUMP {
public:
    // Answers once in a run: a later call is an error, and is not answered.
    static void Initialize(std::function<void(ConsentStatus)> callback);
    // The callback, which may be empty, runs when the form has closed.
    static void ShowConsentMenu(Action callback);
    static void GatherConsent(Action callback) { ShowConsentMenu(std::move(callback)); }

    static bool IsGDPRRequred();
    static bool IsCMPFormRequired();
    static bool CanShowAds();
    static bool CanShowPersonalizedAds();
    static bool CanUseAnalytics() { return CanShowAds(); }
    static bool GetConsentForVendor(int vendorID);
    // Writes all that the service knows to the debug log.
    static void Test();

    // Only after Initialize has been answered.
    static Event<>& ConsentChanged();
};

}  // namespace torvane
