/*
 * Checks the form of version and key texts and gives access to the build's configuration.
 */
#include "platform/services/device/build_settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/json/config.h"

namespace torvane {

std::optional<int> VersionNumber(std::string_view version) {
    // Each round drops one part: "1.0.270" becomes "0.270", then "270". Fewer than two dots give
    // no number.
    for (int skipped = 0; skipped < 2; ++skipped) {
        const std::size_t dot = version.find('.');
        if (dot == std::string_view::npos) return std::nullopt;
        version.remove_prefix(dot + 1);
    }
    // Cuts off a fourth part, as in "270.4"; without another dot the whole rest is kept.
    version = version.substr(0, version.find('.'));
    int number = 0;
    const auto [end, error] = std::from_chars(version.begin(), version.end(), number);
    // The end check refuses "27b", where parsing stops early; an empty part or one too large for
    // an int sets the error.
    if (error != std::errc() || end != version.end()) return std::nullopt;
    return number;
}

bool IsHexKey(std::string_view key, std::size_t length) {
    // Taking unsigned char matters: isxdigit is undefined for the negative values that a plain
    // char can hold.
    return key.size() == length && std::ranges::all_of(key, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsAlphanumericKey(std::string_view key, std::size_t length) {
    return key.size() == length && std::ranges::all_of(key, [](unsigned char c) { return std::isalnum(c) != 0; });
}

const BuildSettings& BuildSettings::Instance() {
    return Config<BuildSettings>();
}

}  // namespace torvane
