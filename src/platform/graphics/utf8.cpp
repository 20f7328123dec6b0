/*
 * Decodes and encodes UTF-8 one character at a time, both ways held to the shortest form by one
 * table.
 */
#include "platform/graphics/utf8.h"

#include <bit>

namespace torvane {
namespace {

// The lowest character that needs so many bytes.
constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacementCharacter;

    // Keeps the lead byte's own bits: at length 3 the mask is 0x0F, so 0xE2 gives 2.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Catches overlong forms: 0xC0 0x80 decodes to 0, below 0x80. Only the lead byte is gone by
    // now, so decoding resumes right after it.
    if (code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return code;
}

void AppendCharacter(std::string& text, char32_t code) {
    int length = 1;
    while (length < 4 && code >= kLowestOfLength[length + 1]) ++length;
    // At length 3 the shift gives 0x1FE0, and the cast below keeps 0xE0.
    const unsigned marker = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
}

}  // namespace torvane
