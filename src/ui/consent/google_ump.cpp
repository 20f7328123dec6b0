/*
 * Passes the game's consent calls on to ConsentService and keeps one Session per game. Initialize
 * starts the service and, once answered, begins to forward its status changes to ConsentChanged.
 * The queries read the service's state afresh on each call.
 */
#include "ui/consent/google_ump.h"

#include "platform/runtime/log.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

// As an Owner, it is what the service's callbacks and subscription are registered under.
struct Session : Owner {
    bool isInitialized = false;
    Event<> consentChanged;
};

ConsentState State() {
    return Service<ConsentService>().State();
}

}  // namespace

void GoogleUMP::Initialize(std::function<void(ConsentStatus)> callback) {
    Session& session = PerGame<Session>();
    if (session.isInitialized) return LogError("GoogleUMP already initialized!");
    Service<ConsentService>().Start(session, [&session, callback = std::move(callback)](ConsentStatus status) {
        // The callback must not be empty, as calling an empty std::function throws. It runs before
        // the subscription is made, so ConsentChanged reports only later changes.
        callback(status);
        session.isInitialized = true;
        Service<ConsentService>().statusChanged.Subscribe(session, [&session] { session.consentChanged.Raise(); });
    });
}

void GoogleUMP::ShowConsentMenu(Action callback) {
    Service<ConsentService>().ShowForm(PerGame<Session>(), std::move(callback));
}

bool GoogleUMP::IsGDPRRequred() {
    return State().gdprApplies;
}

bool GoogleUMP::IsCMPFormRequired() {
    return State().status == ConsentStatus::Required;
}

bool GoogleUMP::CanShowAds() {
    return State().canShowAds;
}

bool GoogleUMP::CanShowPersonalizedAds() {
    return State().canShowPersonalizedAds;
}

bool GoogleUMP::GetConsentForVendor(int vendorID) {
    const std::string consents = State().vendorConsents;
    // Vendor numbers start at 1 and characters at 0: with "101", vendor 3 reads the last character
    // and has consent. Numbers outside the string, or an empty string, give false.
    return vendorID >= 1 && vendorID <= std::ssize(consents) && consents[vendorID - 1] == '1';
}

void GoogleUMP::Test() {
    const ConsentState state = State();
    LogDebug(
        "Consent {}, GDPR {}, form required {}, additional '{}', purposes '{}', vendors '{}', ads {}, personalized {}",
        NameOf(state.status), state.gdprApplies, IsCMPFormRequired(), state.additionalConsent, state.purposeConsents,
        state.vendorConsents, state.canShowAds, state.canShowPersonalizedAds);
}

Event<>& GoogleUMP::ConsentChanged() {
    return PerGame<Session>().consentChanged;
}

}  // namespace torvane
