// The query part of web addresses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

std::string UrlEscape(std::string_view text);
// Also reads "+" as a space. A broken escape stays as it is.
std::string UrlUnescape(std::string_view text);

// The unescaped key and value pairs after the "?", in order. A part without "=" is left out.
std::vector<std::pair<std::string, std::string>> UrlQuery(std::string_view url);

}  // namespace torvane
