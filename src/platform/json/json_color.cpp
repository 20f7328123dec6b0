/*
 * Converts colours to and from hexadecimal text through one string: writing emits it, reading
 * parses what Map left in it.
 */
#include "platform/json/json_color.h"

#include <fmt/format.h>

namespace torvane {
namespace {

// Clamping keeps every finite channel to two digits: 0.5 gives 127.5, which rounds to 128, "80".
std::string HexByte(float channel) {
    return fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string ToHexRgb(const Color& color) {
    return HexByte(color.r) + HexByte(color.g) + HexByte(color.b);
}

void MapJson(JsonArchive& json, Color& color) {
    std::string text = "#" + ToHexRgb(color) + (color.a < 1 ? HexByte(color.a) : "");
    json.Map(text);
    if (!json.IsReading()) return;
    const std::optional<Color> parsed = Color::Parse(text);
    json.Require(parsed.has_value(), "expected a colour such as \"#32A8B9\"");
    color = *parsed;
}

}  // namespace torvane
