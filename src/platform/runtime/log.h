// The game's log. Errors are also announced through Runtime::errorLogged.
#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

namespace torvane {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// Lines below this level are not written to standard error. Warning at first.
void SetLogLevel(LogLevel level);
void WriteLog(LogLevel level, const std::string& text);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Stops the program over a mistake in its own code. Never for anything a player or a file can cause.
[[noreturn]] void Fatal(const std::string& text);

}  // namespace torvane
