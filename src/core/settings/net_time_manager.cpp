#include "core/settings/net_time_manager.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "platform/http/http_client.h"
#include "platform/runtime/log.h"

namespace torvane {

std::optional<DateTime> ParseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm date{};
    std::string zone;
    stream >> std::get_time(&date, "%a, %d %b %Y %H:%M:%S") >> zone;
    if (zone != "GMT") return std::nullopt;
    return DateTime::FromUnixSeconds(timegm(&date));
}

void NetTimeManager::Awake() {
    if (timeUrl.empty()) return;
    HttpClient::Instance().Get(*this, timeUrl, [this](const HttpResponse& response) {
        if (!response.Ok()) return LogDebug("Error: {}", response.error);
        const std::optional<DateTime> date = ParseHttpDate(response.Header("date"));
        date ? SetNetTime(*date) : LogDebug("Error: the reply has no readable date");
    });
}

void NetTimeManager::SetNetTime(DateTime date) {
    netTime = date;
    netTimeArrived.Raise();
}

std::optional<int> NetTimeManager::GetDaysSinceEpoch() const {
    if (!netTime) return std::nullopt;
    return netTime->AddSeconds(std::floor(Time().RealTime())).LocalDayNumber();
}

}  // namespace torvane
