/*
 * Asks the tracker for the version record and raises fetchingVersionDataCompleted with the
 * outcome. A failed request and an unreadable reply both end in onError, which raises it with
 * nothing, so a listener hears of failures too.
 */
#include "core/remote/version_handler.h"

#include "core/remote/dynamic_params.h"
#include "platform/runtime/log.h"
#include "platform/services/reporting/tracker.h"

namespace torvane {
namespace {

struct VersionReply {
    std::optional<VersionInfo> response;

    JSON_FIELDS(response)
};

}  // namespace

void VersionHandler::FetchVersionInfo(Tracker& tracker) {
    const auto onError = [this](const std::string& error) {
        LogWarning("There is no version record: {}", error);
        fetchingVersionDataCompleted.Raise(std::nullopt);
    };
    const auto onReply = [this, onError](const std::string& text) {
        std::string error;
        const auto reply = FromJson<VersionReply>(text, &error);
        // A readable reply that holds no record passes on an empty optional, without a warning.
        reply ? fetchingVersionDataCompleted.Raise(reply->response) : onError(error);
    };
    tracker.FetchSettings(*this, "versionConfig", ToJson(DynamicParams::OfThisInstallation()), onReply, onError);
}

}  // namespace torvane
