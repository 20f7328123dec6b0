/*
 * Turns game events into named reports and passes each to one or more of three services. Start
 * sets up the tracker and the attribution service and begins two waiting requests, while Awake
 * checks whether the analytics service can run. Attribution data arrives later through a callback
 * and becomes a first-open and an app-open report. Only the analytics service is gated by a flag;
 * the other two are called directly.
 */
#include "core/analytics/analytics_manager.h"

#include <algorithm>

#include "core/analytics/conversion_data.h"
#include "core/remote/remote_config_fetcher.h"
#include "core/remote/version_handler.h"
#include "core/scene_names.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_tree.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/reporting/analytics_service.h"
#include "platform/services/reporting/attribution_service.h"
#include "platform/services/reporting/tracker.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

constexpr const char* kDataCentre = "us";
// Ten minutes, or 600 seconds: the least time between two app-open reports made from conversion
// data.
constexpr std::int64_t kAppOpenIntervalSeconds = 10 * 60;

// Goes out as JSON with the first-open tag. A new member has to be listed in JSON_FIELDS as well.
struct UserConversionData {
    std::string source;
    std::string campaign;

    JSON_FIELDS(source, campaign)
};

// Both members are strings and are filled by position, so swapping them would compile and mix up
// reason and product.
struct PurchaseFailData {
    std::string failReason;
    std::string productId;

    JSON_FIELDS(failReason, productId)
};

// Only `text` is lowered, so the word must already be in lower case: "Organic" matches "organic",
// but "organic2" does not, as the lengths differ. The letter is taken as unsigned char because
// std::tolower is undefined for negative values other than EOF.
bool IsWord(const std::string& text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, {}, [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

void AnalyticsManager::Awake() {
    Service<AnalyticsService>().CheckDependencies(*this, [this](const std::string& status) {
        // The flag stays false until this answer comes, and any other status leaves it false, so
        // SendToAnalytics keeps dropping events.
        firebaseInitialized = status == AnalyticsService::kAvailable;
        if (!firebaseInitialized) LogError("The analytics service cannot start: {}", status);
    });
}

void AnalyticsManager::Start() {
    const BuildSettings& build = BuildSettings::Instance();
    Service<Tracker>().Init(build.trackerApplicationId, build.trackerClientKey, kDataCentre);
    StartRoutine(FetchRemoteData());
    StartRoutine(FetchVersionInfo());

    AttributionService& attribution = Service<AttributionService>();
    // This lambda outlives Start, but the reference it holds is to the service itself, not to a
    // local object.
    const auto toServiceLog = [&attribution](const std::string& text) { attribution.Log(text); };
    // All four subscriptions are made before the service starts, so that no early answer is
    // missed.
    attribution.conversionDataReceived.Subscribe(*this,
                                                 [this](const std::string& text) { OnConversionDataSuccess(text); });
    // Without conversion data there is no source to name, so the open is reported with a plain
    // "1".
    attribution.conversionDataFailed.Subscribe(*this, [](const std::string&) { SendTag("IS-app-open", "1"); });
    attribution.appOpenAttributed.Subscribe(*this, toServiceLog);
    attribution.appOpenAttributionFailed.Subscribe(*this, toServiceLog);
    attribution.Start(build.attributionDeveloperKey, build.applicationId);
}

// Waits for the main scene before it looks for the fetcher; if there is none, nothing is
// requested.
Routine AnalyticsManager::FetchRemoteData() {
    co_await Until([] { return Scenes().IsLoaded(kMainScene); });
    if (RemoteConfigFetcher* fetcher = RemoteConfigFetcher::Find()) fetcher->Init();
}

// Polls until the tracker has an advertising id, then waits one more second. While the id stays
// empty, no version request is made.
Routine AnalyticsManager::FetchVersionInfo() {
    co_await Until([] { return !Service<Tracker>().AdvertisingId().empty(); });
    co_await RealSeconds(1);
    if (VersionHandler* versions = VersionHandler::Find()) versions->FetchVersionInfo(Service<Tracker>());
}

// Unreadable data ends here, with a warning and neither report. Otherwise the first open is
// handled before the app open.
void AnalyticsManager::OnConversionDataSuccess(const std::string& text) {
    const std::optional<ConversionData> data = ConversionData::CreateFromJSON(text);
    if (!data) return LogWarning("The conversion data cannot be read");
    LogFirstOpen(*data);
    LogDebug("Conversion data {}: referrerPlayFabId \"{}\", af_sub1 \"{}\"", text, data->referrerPlayFabId,
             data->af_sub1);
    LogAppOpen(*data);
}

void AnalyticsManager::LogFirstOpen(const ConversionData& data) {
    if (!data.is_first_launch) return;
    // Written on a first launch only, so later updates do not overwrite the version installed
    // first.
    LocalStore::Instance().SetString(kOriginalVersionKey, BuildSettings::Instance().version);
    // An organic install has no campaign and is reported as "organic" and "none"; any other takes
    // its media source and campaign from the data.
    const UserConversionData conversion = IsWord(data.af_status, "organic")
                                              ? UserConversionData{"organic", "none"}
                                              : UserConversionData{data.media_source, data.campaign};
    if (!data.af_sub1.empty()) Hooks<ReferralHooks>().SetReferrer(data.af_sub1);
    SendTag("ISM-first-open", conversion.source, ToJson(conversion));
}

void AnalyticsManager::LogAppOpen(const ConversionData& data) {
    const std::int64_t now = Time().UnixSeconds();
    // The first call in a run passes, as no time is stored yet. After a report at 1000, one at
    // 1599 is dropped and one at 1600 goes out.
    if (appOpenTime && now < *appOpenTime + kAppOpenIntervalSeconds) return;

    std::string source;
    // A notification that opened the game outranks the install's origin, even for an organic
    // player.
    if (const auto title = Hooks<AppOpenHooks>().OpeningNotificationTitle()) {
        source = "push-" + *title;
    } else if (IsWord(data.af_status, "organic")) {
        source = "organic";
    } else {
        // With the campaign "summer", a conversion type of "None" gives "install-summer" and
        // "retargeting" gives "retargeting-summer".
        source = (IsWord(data.retargeting_conversion_type, "none") ? "install-" : "retargeting-") + data.campaign;
    }
    SendTag("IS-app-open", source);
    // Set only after a report, so dropped calls do not lengthen the interval.
    appOpenTime = now;
}

void AnalyticsManager::SendTag(const std::string& name, const std::string& value, const std::string& parameters) {
    Service<Tracker>().SendTag(name, value, parameters);
}

void AnalyticsManager::SendToAttribution(const std::string& name, const Values& values) {
    Service<AttributionService>().SendEvent(name, values);
}

// Events are not queued: one sent before the service is ready is lost to this service, though the
// tracker and attribution calls beside it still go out.
void AnalyticsManager::SendToAnalytics(const std::string& name, const Values& parameters) const {
    if (firebaseInitialized) Service<AnalyticsService>().SendEvent(name, parameters);
}

// Only the tracker's copy has the prefix: "5th-car-sell" becomes "IS-5th-car-sell" there and stays
// bare for the other two.
void AnalyticsManager::LogMilestone(const std::string& name) {
    SendTag("IS-" + name, "1");
    SendToAttribution(name);
    SendToAnalytics(name);
}

// Reaches the tracker and the attribution service, not the analytics service. The value is the
// tag's value in the first and the "af_value" entry in the second.
void AnalyticsManager::LogCustomEvent(const std::string& name, const std::string& value) {
    SendTag("IS-" + name, value);
    SendToAttribution(name, {{"af_value", value}});
}

void AnalyticsManager::LogCustomEvent(const std::string& name, int value) {
    LogCustomEvent(name, std::to_string(value));
}

void AnalyticsManager::LogClientViewEvent() {
    SendToAttribution("af_client_view");
}

void AnalyticsManager::LogQuickSellEvent() {
    SendTag("IS-quick-sell", "1");
    SendToAttribution("af_quick_sell");
}

// Sent by hand rather than as a milestone, because the attribution service gets a different name
// from the analytics service.
void AnalyticsManager::LogClientRejectedEvent() {
    SendTag("IS-client-rejected", "1");
    SendToAttribution("af_client_rejected");
    SendToAnalytics("client-rejected");
}

// The count is part of the name, so each number is an event of its own: 10 gives "10th-car-sell".
void AnalyticsManager::LogXCarSell(int n) {
    LogMilestone(fmt::format("{}th-car-sell", n));
}

void AnalyticsManager::LogXGarageUnlock(int n) {
    LogMilestone(fmt::format("{}-garage-unlock", n));
}

void AnalyticsManager::LogXGarageRental(int n) {
    LogMilestone(fmt::format("{}-garage-rental", n));
}

// Here the number is the value, so all steps share one event name.
void AnalyticsManager::LogTutorialStepEvent(int step) {
    SendTag("IS-tutorial-step", std::to_string(step));
}

// The duration goes to the tracker alone; the other two learn only that the tutorial ended.
void AnalyticsManager::LogTutorialFinishedEvent(int seconds) {
    SendTag("IS-tutorial-finished", std::to_string(seconds));
    SendToAttribution("af_tutorial_finished");
    SendToAnalytics(AnalyticsService::kTutorialCompleteEvent);
}

void AnalyticsManager::LogMissionWindowOpen() {
    SendTag("IS-mission-window-open", "1");
}

// The result is the tag's value, and the whole record travels beside it as JSON.
void AnalyticsManager::LogPortAuctionEvent(const PortAuctionData& data) {
    SendTag("ISM-Port-Auction", data.result, ToJson(data));
}

void AnalyticsManager::LogPortAuctionStartEvent(const PortAuctionStartData& data) {
    SendTag("ISM-Port-Auction-Start", data.subtype, ToJson(data));
}

void AnalyticsManager::LogPortAuctionRefreshEvent(const PortAuctionRefreshData& data) {
    SendTag("ISM-Port-Auction-Refresh", std::to_string(data.remainingContainers), ToJson(data));
}

void AnalyticsManager::LogPortAutoRefreshEvent(const PortAutoRefreshData& data) {
    SendTag("ISM-Port-Auto-Refresh", std::to_string(data.remainingContainers), ToJson(data));
}

void AnalyticsManager::LogPopupExit(const std::string& popupName) {
    SendTag("IS-popup-exit", popupName);
}

void AnalyticsManager::LogSignInStart() {
    SendTag("IS-sign-in-start", "1");
}

void AnalyticsManager::LogSignInResult(const std::string& result) {
    SendTag("IS-sign-in-result", result);
}

// Sends nothing to the tracker. The price is passed on as the text received, without conversion,
// and the analytics service gets only the product id.
void AnalyticsManager::LogPurchase(const std::string& productId, const std::string& currencyCode,
                                   const std::string& price) {
    SendToAttribution("af_purchase",
                      {{"af_currency", currencyCode}, {"af_revenue", price}, {"af_content_id", productId}});
    SendToAnalytics(AnalyticsService::kPurchaseEvent, {{"id", productId}});
}

void AnalyticsManager::LogPurchaseFailed(const std::string& productId, const std::string& reason) {
    // The record takes the reason first, the reverse of this method's parameters.
    SendTag("ISM-iap-failed", productId, ToJson(PurchaseFailData{reason, productId}));
}

}  // namespace torvane
