// Fetches the date from the network once per run, so that the daily reward cannot be had again by changing the
// device's clock. Kept across scene loads.
#pragma once

#include "core/utility/date_time.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

// Reads "Mon, 01 Jan 2024 00:00:00 GMT".
std::optional<DateTime> ParseHttpDate(const std::string& text);

class NetTimeManager : public Component, public Singleton<NetTimeManager> {
public:
    // Asks that address for its date header; with an empty one, the date only comes through SetNetTime.
    explicit NetTimeManager(std::string timeUrl) : timeUrl(std::move(timeUrl)) {}

    // The device's own date, as in every saved timer.
    static DateTime GetDateTimeNow() { return DateTime::Now(); }
    // The local day of the network date plus the time since the start, in the background too. Nothing until that
    // date has arrived.
    std::optional<int> GetDaysSinceEpoch() const;

    void SetNetTime(DateTime date);

    Event<> netTimeArrived;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    std::string timeUrl;
    std::optional<DateTime> netTime;
    // The runtime's time stands still while the game is in the background, so the calendar measures those spells.
    std::optional<std::int64_t> pausedAtUnixSeconds;
    std::int64_t backgroundSeconds = 0;
};

}  // namespace torvane
