/*
 * Announces each reported event to its subscribers, then appends it as a line of JSON to a file
 * that is set aside when the line would take it past its limit.
 */
#include "platform/services/reporting/event_log.h"

#include <fstream>

#include "platform/json/json.h"
#include "platform/runtime/log.h"

namespace torvane {

std::string ReportedEvent::ToJsonLine() const {
    if (channel != Channel::Tracker) {
        const char* service = channel == Channel::Attribution ? "attribution" : "analytics";
        // Doubled braces are literal ones to fmt.
        return fmt::format(R"({{"channel":"{}","name":{},"values":{}}})", service, ToJson(name), ToJson(values));
    }
    return fmt::format(R"({{"channel":"tracker","name":{},"value":{},"parameters":{}}})", ToJson(name), ToJson(value),
                       ToJson(parameters));
}

EventLog::EventLog(std::filesystem::path file, std::uintmax_t maxBytes) : file(std::move(file)), maxBytes(maxBytes) {}

void EventLog::Write(const ReportedEvent& event) {
    reported.Raise(event);
    if (file.empty()) return;

    const std::string line = event.ToJsonLine() + '\n';
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 100, a file of 90 bytes takes a line of 10 but is renamed before one of 11.
    // A file that does not exist yet sets the error and skips this.
    if (!error && size + line.size() > maxBytes) std::filesystem::rename(file, file.string() + ".old", error);

    std::ofstream stream(file, std::ios::app);
    // Flushing brings a write failure to light here; the flag limits the warning to one for each
    // log.
    if (!(stream << line << std::flush) && !hasComplained) {
        hasComplained = true;
        LogWarning("Reports cannot be written to {}", file.string());
    }
}

}  // namespace torvane
