// Where the stand-ins of the tracker, the attribution service and the analytics service send their reports: one JSON
// object to a line of a size-bounded file. Nothing leaves the machine. The game owns one as a service.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/runtime/event.h"

namespace torvane {

using EventValues = std::map<std::string, std::string>;

struct ReportedEvent {
    enum class Channel { Tracker, Attribution, Analytics };

    Channel channel = Channel::Tracker;
    std::string name;
    std::string value;       // Tracker only.
    std::string parameters;  // Tracker only: a record's JSON, or empty.
    EventValues values;      // Attribution and analytics only.

    // The event as it stands in the file, without the line's end.
    std::string ToJsonLine() const;
};

class EventLog {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 2 << 20;

    // With no file the events are only announced. A full file becomes `file`.old, replacing the one before.
    explicit EventLog(std::filesystem::path file = {}, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Write(const ReportedEvent& event);

    Event<const ReportedEvent&> reported;

private:
    std::filesystem::path file;
    std::uintmax_t maxBytes;
    bool hasComplained = false;
};

}  // namespace torvane
