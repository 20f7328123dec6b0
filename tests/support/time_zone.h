// Puts the process into a time zone, given as a POSIX rule, for the length of a scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace torvane {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* current = std::getenv("TZ")) previous = current;
        setenv("TZ", rule, 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

}  // namespace torvane
