/*
 * Answers consent questions from three inputs: the two public flags and the answer kept in the
 * device's store. State() derives its result afresh on each call, so neither Start nor ShowForm
 * holds a status of its own. The form stores the player's answer and then raises statusChanged,
 * which tells listeners to ask State() again.
 */
#include "platform/services/consent/local_consent.h"

#include "platform/services/device/device.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {
namespace {

constexpr std::string_view kAnswerKey = "consent-given";

}  // namespace

void LocalConsent::Start(const Owner& owner, std::function<void(ConsentStatus)> done) {
    // The status is read when the callback runs, so a flag changed after Start was called still
    // counts.
    owner.After(0, [this, done = std::move(done)] { done(State().status); });
}

void LocalConsent::ShowForm(const Owner& owner, Action closed) {
    const TestSheetContent content{
        .title = "Your data, your choice",
        .picture = "icons/shield",
        .text =
            "May the game's advertising partners use your data to personalise the videos you see? You can change "
            "your mind in the settings.",
        .accept = "Consent",
        .decline = "Do not consent",
    };
    ShowTestSheet(owner, content, [this, closed = std::move(closed)](const TestSheetAnswer& answer) {
        // Stored before the event is raised, or a listener calling State() would see the old
        // answer. A refusal is stored as 0.
        Device::Instance().Store().SetInt(kAnswerKey, answer.accepted);
        statusChanged.Raise();
        if (closed) closed();
    });
}

// The test service has one purpose and one vendor.
ConsentState LocalConsent::State() const {
    // The default state: status Unknown and no ads allowed.
    if (unreachable) return {};
    if (!gdprApplies) return {.status = ConsentStatus::NotRequired, .canShowAds = true, .canShowPersonalizedAds = true};
    const LocalStore& store = Device::Instance().Store();
    // The key's presence means "asked before"; its value alone could not tell a refusal from no
    // answer.
    if (!store.HasKey(kAnswerKey)) return {.status = ConsentStatus::Required, .gdprApplies = true};
    const bool consented = store.GetInt(kAnswerKey) != 0;
    const std::string flags = consented ? "1" : "0";
    return {.status = ConsentStatus::Obtained,
            .gdprApplies = true,
            .canShowAds = true,
            .canShowPersonalizedAds = consented,
            .purposeConsents = flags,
            .vendorConsents = flags};
}

}  // namespace torvane
