// Lets records hold colours, written "#RRGGBB" or "#RRGGBBAA".
#pragma once

#include <string>

#include "platform/json/json.h"
#include "platform/runtime/math.h"

namespace torvane {

// "RRGGBB" in upper case.
std::string ToHexRgb(const Color& color);

void MapJson(JsonArchive& json, Color& color);

}  // namespace torvane
