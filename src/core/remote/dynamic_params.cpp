/*
 * Pairs the running version and the stored original one with their numbers; a missing original is
 * sent as the text "null", and a version without a number as 0.
 */
#include "core/remote/dynamic_params.h"

#include "core/analytics/analytics_manager.h"
#include "platform/services/device/build_settings.h"
#include "platform/storage/local_store.h"

namespace torvane {

DynamicParams DynamicParams::OfThisInstallation() {
    const std::string& version = BuildSettings::Instance().version;
    const std::string original = LocalStore::Instance().GetString(AnalyticsManager::kOriginalVersionKey, "null");
    return {version, VersionNumber(version).value_or(0), original, VersionNumber(original).value_or(0)};
}

}  // namespace torvane
