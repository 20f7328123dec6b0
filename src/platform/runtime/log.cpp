/*
 * Writes through one spdlog logger, made on first use, and hands errors on to the running game's
 * event.
 */
#include "platform/runtime/log.h"

#include <array>
#include <cstdlib>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by LogLevel, so both must keep the same order.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                 spdlog::level::off};
    return kLevels.at(static_cast<std::size_t>(level));
}

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("torvane", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("[%T] %l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void SetLogLevel(LogLevel level) {
    Logger().set_level(ToSpdlog(level));
}

void WriteLog(LogLevel level, const std::string& text) {
    Logger().log(ToSpdlog(level), spdlog::string_view_t(text));
    // Does not depend on the level that was set: with Off, an error is still announced. Without a
    // running game it goes to the logger alone.
    if (level == LogLevel::Error && Runtime::Exists()) Runtime::Current().errorLogged.Raise(text);
}

void Fatal(const std::string& text) {
    // Printed directly, so the message appears even at level Off.
    fmt::print(stderr, "torvane: {}\n", text);
    std::abort();
}

}  // namespace torvane
