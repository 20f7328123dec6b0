/*
 * Carries out tracking, attribution and analytics on this machine. The events of all three end in
 * the shared EventLog, while remote settings come from a server or a bundled asset. Attribution
 * keeps the link of the first run in the device's store and derives the conversion data from it,
 * at the start and at each return to the front. Bundled replies and announcements are put off with
 * After(0, ...), so they do not run inside the call that asked for them.
 */
#include "platform/services/reporting/local_reporting.h"

#include "platform/http/http_client.h"
#include "platform/http/url.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/device/device.h"
#include "platform/services/test_identity.h"

namespace torvane {
namespace {

using Channel = ReportedEvent::Channel;

constexpr std::string_view kInstallLinkKey = "attribution-install-link";
// The splash screen waits for the version record, so a silent server must not hold it for long.
constexpr std::chrono::seconds kSettingsTimeout{5};

// ToJson makes this the text that listeners receive, so the members listed in JSON_FIELDS belong
// to the message's format.
struct Conversion {
    bool is_first_launch = false;
    std::string af_status = "Organic";
    std::string media_source;
    std::string campaign;
    std::string af_sub1;

    JSON_FIELDS(is_first_launch, af_status, media_source, campaign, af_sub1)
};

// A link ending in "?pid=friend&c=spring" gives the source "friend", the campaign "spring" and the
// status "Non-organic". Without a pid the status stays "Organic", even if a campaign is named.
Conversion ConversionOf(const std::string& link, bool isFirstLaunch) {
    Conversion conversion{.is_first_launch = isFirstLaunch};
    for (const auto& [key, value] : UrlQuery(link)) {
        if (key == "pid") conversion.media_source = value;
        if (key == "c") conversion.campaign = value;
        if (key == "af_sub1") conversion.af_sub1 = value;
    }
    if (!conversion.media_source.empty()) conversion.af_status = "Non-organic";
    return conversion;
}

}  // namespace

void LocalTracker::Init(const std::string& applicationId, const std::string& /*clientKey*/,
                        const std::string& /*dataCentre*/) {
    // Built from both ids, so it differs between installations and between applications. The
    // application id is captured by value because the task outlives this call.
    After(0, [this, applicationId] { advertisingId = Digest(applicationId + Device::Instance().UniqueId()); });
}

void LocalTracker::SendTag(const std::string& name, const std::string& value, const std::string& parameters) {
    Service<EventLog>().Write({Channel::Tracker, name, value, parameters});
}

void LocalTracker::FetchSettings(const Owner& owner, const std::string& element, const std::string& parameters,
                                 TextCallback onReply, TextCallback onError) {
    // Shared by both routes below, so settingsReceived comes before onReply in either. Errors go
    // to onError alone and raise no event.
    const auto deliver = [this, element, onReply](const std::string& reply) {
        settingsReceived.Raise(element, reply);
        onReply(reply);
    };
    std::string url = BuildSettings::Instance().remoteSettingsUrl;
    if (url.empty()) {
        // The asset is read inside the task, so that a missing file, too, is reported on a later
        // frame.
        owner.After(0, [=] {
            const auto reply = ReadAsset("remote/" + element + ".json");
            reply ? deliver(*reply) : onError("There is no bundled reply for " + element);
        });
        return;
    }

    // The address may be given with or without its last slash: "a/b" and "a/b/" both lead to
    // "a/b/version" for the element "version".
    if (!url.ends_with('/')) url += '/';
    HttpClient::Instance().Get(
        owner, url + element,
        [=](const HttpResponse& response) { response.Ok() ? deliver(response.body) : onError(response.error); },
        {.headers = {"X-Parameters: " + parameters}, .timeout = kSettingsTimeout});
}

void LocalAttribution::Start(const std::string& /*developerKey*/, const std::string& /*applicationId*/) {
    // The start needs its own announcement, because the subscription below reacts only to later
    // changes.
    After(0, [this] { Announce(); });
    Runtime::Current().pauseChanged.Subscribe(*this, [this](bool paused) {
        if (!paused) After(0, [this] { Announce(); });
    });
}

// Announces the conversion data and, if a short link opened an installed game, that opening as
// well. Whether a link counts as a short link depends on its having a pid.
void LocalAttribution::Announce() {
    const bool openedByShortLink = !ConversionOf(launchLink, false).media_source.empty();
    // Returns before anything is stored or cleared, so the first announcement after the service is
    // reachable again can still record the link as the installation's.
    if (unreachable) {
        const std::string error = "The attribution service cannot be reached";
        conversionDataFailed.Raise(error);
        if (openedByShortLink) appOpenAttributionFailed.Raise(error);
        return;
    }

    LocalStore& store = Device::Instance().Store();
    // The key's presence marks the installation as known. A first run without a link stores an
    // empty text, which keeps a later link from being taken for the installation's.
    const bool isFirstLaunch = !store.HasKey(kInstallLinkKey);
    if (isFirstLaunch) store.SetString(kInstallLinkKey, launchLink);
    // Reads the stored link, not the current one: a game installed through pid=friend and later
    // opened through pid=video still reports "friend", now with is_first_launch false.
    conversionDataReceived.Raise(ToJson(ConversionOf(store.GetString(kInstallLinkKey), isFirstLaunch)));
    // On the first launch the link has already been reported as the installation's source, so it
    // is not announced as an opening too.
    if (openedByShortLink && !isFirstLaunch) appOpenAttributed.Raise(ToJson(ConversionOf(launchLink, false)));
    // Without this, each return to the front would announce the same opening again.
    launchLink.clear();
}

void LocalAttribution::SendEvent(const std::string& name, const EventValues& values) {
    Service<EventLog>().Write({.channel = Channel::Attribution, .name = name, .values = values});
}

void LocalAttribution::Log(const std::string& text) {
    LogDebug("Attribution: {}", text);
}

std::string LocalAttribution::ShortLink(const std::string& query) const {
    const BuildSettings& build = BuildSettings::Instance();
    // The query is inserted as it stands, so the caller must pass it already encoded.
    return fmt::format("https://{}/{}?{}", build.linkDomain, build.linkTemplateId, query);
}

void LocalAnalytics::CheckDependencies(const Owner& owner, std::function<void(const std::string&)> done) {
    // The status is read when the callback runs, so a change made before then is the one reported.
    owner.After(0, [this, done = std::move(done)] { done(status); });
}

void LocalAnalytics::SendEvent(const std::string& name, const EventValues& parameters) {
    Service<EventLog>().Write({.channel = Channel::Analytics, .name = name, .values = parameters});
}

}  // namespace torvane
