/*
 * Fetches text over HTTP and hands it to one of two callbacks, and at start uses this to log the
 * promotion feed if one is configured.
 */
#include "services/debug/data_getter.h"

#include "platform/http/http_client.h"
#include "platform/runtime/log.h"
#include "platform/services/device/build_settings.h"

namespace torvane {

void DataGetter::Get(const std::string& uri, TextCallback onError, TextCallback onSuccess) {
    // The callbacks move into the handler, which may run after Get has returned.
    HttpClient::Instance().Get(
        *this, uri, [onError = std::move(onError), onSuccess = std::move(onSuccess)](const HttpResponse& response) {
            response.Ok() ? onSuccess(response.body) : onError(response.error);
        });
}

void DataGetter::Start() {
    const std::string& feed = BuildSettings::Instance().promotionFeedUrl;
    if (feed.empty()) return;
    Get(
        feed, [](const std::string& error) { LogDebug("Error: {}", error); },
        [](const std::string& text) { LogDebug("Received: {}", text); });
}

}  // namespace torvane
