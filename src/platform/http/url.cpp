#include "platform/http/url.h"

#include <algorithm>
#include <memory>

#include "platform/http/curl_library.h"

namespace torvane {

using CurlText = std::unique_ptr<char, decltype(Curl().free)>;

std::string UrlEscape(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(Curl().easy_escape(nullptr, text.data(), static_cast<int>(text.size())), Curl().free);
    return escaped ? escaped.get() : "";
}

std::string UrlUnescape(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    const CurlText plain(Curl().easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                         Curl().free);
    return plain ? std::string(plain.get(), length) : std::string();
}

std::vector<std::pair<std::string, std::string>> UrlQuery(std::string_view url) {
    std::vector<std::pair<std::string, std::string>> pairs;
    url = url.substr(0, url.find('#'));
    for (std::size_t start = url.find('?'); start != std::string_view::npos; start = url.find('&')) {
        url.remove_prefix(start + 1);
        const std::string_view part = url.substr(0, url.find('&'));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        pairs.emplace_back(UrlUnescape(part.substr(0, equals)), UrlUnescape(part.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace torvane
