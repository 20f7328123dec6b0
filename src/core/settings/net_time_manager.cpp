/*
 * Keeps a network date and moves it on by the running time and the time spent in the background,
 * to answer which local day it is. Awake requests the date if there is an address, and SetNetTime
 * stores it and tells the listeners.
 */
#include "core/settings/net_time_manager.h"

#include <algorithm>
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
    // If the date does not parse, the stream has failed and zone stays empty, so this one test
    // refuses a bad date as well as another zone.
    if (zone != "GMT") return std::nullopt;
    // timegm reads the fields as UTC; mktime would shift them by the device's own zone.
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

// A pause from 1000 to 1600 adds 600 seconds. The stored start is cleared on return, so a second
// resume adds nothing.
void NetTimeManager::OnApplicationPause(bool paused) {
    const std::int64_t now = Time().UnixSeconds();
    if (paused) {
        pausedAtUnixSeconds = now;
    } else if (pausedAtUnixSeconds) {
        // A clock turned back while away takes nothing off.
        backgroundSeconds += std::max<std::int64_t>(0, now - *std::exchange(pausedAtUnixSeconds, std::nullopt));
    }
}

std::optional<int> NetTimeManager::GetDaysSinceEpoch() const {
    if (!netTime) return std::nullopt;
    const double sinceStart = std::floor(Time().RealTime()) + static_cast<double>(backgroundSeconds);
    return netTime->AddSeconds(sinceStart).LocalDayNumber();
}

}  // namespace torvane
