#include "platform/services/outside_services.h"

#include "platform/http/http_client.h"
#include "platform/json/config.h"
#include "platform/runtime/registry.h"
#include "platform/services/accounts/credential_store.h"
#include "platform/services/accounts/local_accounts.h"
#include "platform/services/ads/local_rewarded_video.h"
#include "platform/services/backend/backend_database.h"
#include "platform/services/backend/local_backend.h"
#include "platform/services/consent/local_consent.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/device/device.h"
#include "platform/services/notifications/local_notifications.h"
#include "platform/services/reporting/local_reporting.h"
#include "platform/services/review/local_review.h"
#include "platform/services/sharing/share_sheet.h"
#include "platform/services/store/local_purchases.h"
#include "platform/services/test_identity.h"
#include "platform/services/update/local_app_update.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/local_store.h"

namespace torvane {
namespace {

constexpr std::chrono::milliseconds kScriptedHttpWait{20};

// Provides one object under its own type and under each of the interfaces.
template <class Concrete, class... Interfaces, class... Args>
Concrete& Install(Args&&... args) {
    // One shared object backs every registration, so a test that changes the concrete service
    // affects those who reach it by interface. With no interfaces the fold below expands to
    // nothing.
    const auto service = std::make_shared<Concrete>(std::forward<Args>(args)...);
    (Provide<Interfaces>(service), ...);
    return Provide<Concrete>(service);
}

void InstallBuildSettings(const OutsideServicesOptions& options) {
    // A mutable reference to the configuration that BuildSettings::Instance() returns, so later
    // readers see the replaced addresses. An option that is set but empty also replaces: an empty
    // remoteSettingsUrl selects the bundled replies.
    BuildSettings& build = Config<BuildSettings>();
    if (options.remoteSettingsUrl) build.remoteSettingsUrl = *options.remoteSettingsUrl;
    if (options.timeUrl) build.timeUrl = *options.timeUrl;
}

std::filesystem::path BackendFile(const OutsideServicesOptions& options) {
    // The empty path passes "off" on, which is why the case without a data folder has to return a
    // name of its own.
    if (options.backend == "off") return {};
    if (!options.backend.empty()) return options.backend;
    // A data folder of "/tmp/run" gives "/tmp/run/backend.db".
    return options.dataFolder.empty() ? ":memory:" : options.dataFolder / "backend.db";
}

}  // namespace

void InstallOutsideServices(const OutsideServicesOptions& options) {
    InstallBuildSettings(options);
    if (options.dataFolder.empty()) {
        // Default-built, these two get no file: the log then only announces its events. No
        // DataFolder is installed in this branch.
        Install<LocalStore>();
        Install<EventLog>();
    } else {
        // Goes ahead of the objects that are given paths inside the folder.
        Install<DataFolder>(options.dataFolder);
        Install<LocalStore>(options.dataFolder / "local.db");
        Install<EventLog>(options.dataFolder / "events.jsonl");
    }
    const Device& device = Install<Device>(options.dataFolder);

    if (options.isScripted) {
        Install<HttpClient>(kScriptedHttpWait);
        Install<CredentialStore>();
    } else {
        Install<HttpClient>();
        // The device keeps its id in the data folder, so the digest starts from the same text on
        // each run with that folder. Without a folder the id is new each time.
        Install<KeyringCredentialStore, CredentialStore>(Digest(device.UniqueId()));
    }

    // The reference is kept because the update service, installed last, is built with it.
    LocalTracker& tracker = Install<LocalTracker, Tracker>();
    Install<LocalAttribution, AttributionService>(options.launchLink);
    Install<LocalAnalytics, AnalyticsService>();
    Install<LocalBackend, GameBackend, PushMessaging>(BackendFile(options),
                                                      options.accountIdSeed.value_or(AccountIds::SystemSeed()));
    // In a scripted run notifications still come due, but none reaches the desktop.
    Install<LocalNotifications>(!options.isScripted);
    Install<LocalPurchases, PurchaseService>();
    Install<LocalRewardedVideo, RewardedVideoService>();
    Install<LocalSocialNetwork, SocialNetwork>();
    Install<LocalConsent, ConsentService>(BuildSettings::Instance().consentRulesApply);
    Install<LocalReview, ReviewService>();
    Install<LocalShareSheet, ShareSheet>();
    Install<LocalPlatformSignIn, PlatformSignIn>();
    Install<LocalAppUpdate, AppUpdateService>(tracker);
}

}  // namespace torvane
