/*
 * Percent-encodes text byte by byte, decodes it leniently, and splits a query into decoded pairs.
 * Neither direction knows characters longer than a byte, so UTF-8 text is carried as its separate
 * bytes.
 */
#include "platform/http/url.h"

#include <algorithm>
#include <optional>

namespace torvane {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// What an address may hold as it is: letters, digits and "-._~". Done here rather than by the HTTP library, which
// would be loaded, with the dozen libraries that it brings, for a share link.
bool IsUnreserved(char letter) {
    const auto code = static_cast<unsigned char>(letter);
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

std::optional<int> HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char letter : text) {
        if (IsUnreserved(letter)) {
            escaped += letter;
            continue;
        }
        const auto code = static_cast<unsigned char>(letter);
        // The high four bits come first: the byte 0xE9 becomes "%E9".
        escaped += '%';
        escaped += kHexDigits[code >> 4];
        escaped += kHexDigits[code & 0xF];
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
            continue;
        }
        // Both digits must lie within the text. In "a%4" the "%" is at 1, and 3 < 3 fails, so it
        // is copied as it is.
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::optional<int> upper = HexValue(text[i + 1]), lower = HexValue(text[i + 2]);
            if (upper && lower) {
                // For "%41" this is 4 * 16 + 1 = 65, the letter A.
                plain += static_cast<char>(*upper << 4 | *lower);
                i += 2;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

std::vector<std::pair<std::string, std::string>> UrlQuery(std::string_view url) {
    std::vector<std::pair<std::string, std::string>> pairs;
    url = url.substr(0, url.find('#'));
    // The first step goes past the "?", the later ones past an "&". `continue` takes that step
    // too, so "?a=1&b&c=2" gives a and c.
    for (std::size_t start = url.find('?'); start != std::string_view::npos; start = url.find('&')) {
        url.remove_prefix(start + 1);
        const std::string_view part = url.substr(0, url.find('&'));
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) continue;
        // Unescaped only after the split, so "%26" and "%3D" can stand within a value. Only the
        // first "=" splits: "k=a=b" gives "a=b" for k.
        pairs.emplace_back(UrlUnescape(part.substr(0, equals)), UrlUnescape(part.substr(equals + 1)));
    }
    return pairs;
}

}  // namespace torvane
