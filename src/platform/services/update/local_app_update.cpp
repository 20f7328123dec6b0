/*
 * Compares the release named by the tracker's versionConfig reply with the one installed or last
 * taken, and offers the newer one on a test sheet. Accepting stores the release number on the
 * device, which later calls of GetUpdateInfo count as installed.
 */
#include "platform/services/update/local_app_update.h"

#include "platform/services/device/build_settings.h"
#include "platform/services/device/device.h"
#include "platform/services/reporting/local_reporting.h"
#include "platform/services/sheets/test_sheet.h"

namespace torvane {
namespace {

constexpr std::string_view kTakenReleaseKey = "update-taken-release";

struct StoreListing {
    struct Record {
        std::string storeVersion;
        JSON_FIELDS(storeVersion)
    } response;

    JSON_FIELDS(response)
};

// A version that cannot be read counts as release 0.
int ReleaseOf(const std::string& version) {
    return VersionNumber(version).value_or(0);
}

}  // namespace

LocalAppUpdate::LocalAppUpdate(LocalTracker& tracker) {
    tracker.settingsReceived.Subscribe(*this, [this](const std::string& element, const std::string& reply) {
        if (element != "versionConfig") return;
        // A reply that does not parse replaces the earlier version with an empty one.
        storeVersion = FromJson<StoreListing>(reply).value_or(StoreListing{}).response.storeVersion;
    });
}

void LocalAppUpdate::GetUpdateInfo(const Owner& owner, std::function<void(const AppUpdateInfo&)> done) {
    // With build 12 and release 15 taken, 15 counts as installed: a store at 15 offers nothing,
    // one at 16 does.
    const int installed =
        std::max(ReleaseOf(BuildSettings::Instance().version), Device::Instance().Store().GetInt(kTakenReleaseKey));
    const AppUpdateInfo info{!unreachable, !unreachable && ReleaseOf(storeVersion) > installed};
    owner.After(0, [done = std::move(done), info] { done(info); });
}

void LocalAppUpdate::StartUpdate(AppUpdateFlow flow) {
    const bool isRequired = flow == AppUpdateFlow::Immediate;
    const TestSheetContent content{
        .title = isRequired ? "Update required" : "Update available",
        .text = fmt::format("Release {} of the game is in the store. This test store installs nothing.",
                            ReleaseOf(storeVersion)),
        .accept = "Update",
        .decline = isRequired ? "" : "Later",
    };
    ShowTestSheet(*this, content, [this](const TestSheetAnswer& answer) {
        if (answer.accepted) Device::Instance().Store().SetInt(kTakenReleaseKey, ReleaseOf(storeVersion));
    });
}

}  // namespace torvane
