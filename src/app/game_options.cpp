/*
 * Turns the command line into GameOptions with CLI11. Each option has a small callback that writes
 * its value straight into the caller's struct, so an option that is not given leaves the default
 * alone. Bad values are thrown as CLI errors from within those callbacks and end up in one place,
 * the catch blocks of ParseCommandLine.
 */
#include "app/game_options.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/runtime/log.h"

namespace torvane {
namespace {

constexpr int kShortestSide = 100, kLongestSide = 8192;
constexpr int kBadOptionStatus = 2;

glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size{0};
    char separator = 0;
    stream >> size.x >> separator >> size.y;
    // The text must be used up completely: 540x960 reads as 540, x and 960 and reaches the end,
    // while 540x960px leaves two letters over and is refused. Clamping serves as the range check:
    // 50x900 becomes 100x900, differs from what was read, and is refused too. Both limits
    // themselves are accepted.
    if (stream.fail() || !stream.eof() || separator != 'x' || size != glm::clamp(size, kShortestSide, kLongestSide)) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
    }
    return size;
}

// Returns the complaint as text, in the form that CLI11 expects of a check. The comparison is
// exact, so a scheme in capitals is turned down.
std::string WebAddressProblem(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, GameOptions& options,
                                    const std::function<void(CLI::App&)>& addMore) {
    CLI::App app("Torvane, a car-trading game");
    OutsideServicesOptions& services = options.services;
    // Hands back the option, so that a call can go on to attach a check.
    const auto add = [&app](const char* name, const char* valueName, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return app.add_option_function(name, take, help)->type_name(valueName);
    };
    add("--data-dir", "DIR", "Where the game saves", [&](const std::string& folder) {
        if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
        services.dataFolder = folder;
    });
    add("--size", "WxH", "The window's size", [&](const std::string& text) { options.windowSize = ParseSize(text); });
    add("--backend", "FILE|off", "The backend's database", [&](const std::string& file) { services.backend = file; });
    add("--remote-settings", "URL", "Where to fetch remote settings", [&](const std::string& url) {
        services.remoteSettingsUrl = url;
    })->check(WebAddressProblem);
    add("--time-url", "URL", "A server that tells the date", [&](const std::string& url) {
        services.timeUrl = url;
    })->check(WebAddressProblem);
    // Also without the option's name, which is how a desktop passes it.
    add("--link,link", "URL", "A deep link to start with", [&](const std::string& url) { services.launchLink = url; });
    // Acts on the global log level during parsing and leaves no trace in the options.
    app.add_flag_callback(
        "--verbose", [] { SetLogLevel(LogLevel::Debug); }, "Write the whole log to standard error");
    // Declared before parsing, or the program's own options would be rejected as unknown.
    if (addMore) addMore(app);

    try {
        // A request for help also arrives as an exception. Its type derives from ParseError, so it
        // has to be caught first, or help would be reported as a bad option.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "torvane: {} (see --help)\n", error.what());
        return kBadOptionStatus;
    }
    return std::nullopt;
}

}  // namespace torvane
