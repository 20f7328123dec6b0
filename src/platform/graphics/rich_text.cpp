/*
 * Reads the text from its front and stamps each character with the look in force at that point. At
 * a '<' the parser first tries a tag, which changes that look or adds a character of its own;
 * whatever is not a known tag stays in the text as typed. Colours and sizes are stacks, so that
 * they nest, while bold, struck, underlined and link are plain states that the latest tag sets.
 */
#include "platform/graphics/rich_text.h"

#include <charconv>

#include "platform/graphics/utf8.h"

namespace torvane {
namespace {

// In bytes, with both brackets. It also bounds how far each '<' makes the parser look ahead.
constexpr std::size_t kLongestTag = 256;
constexpr int kLargestSize = 1000;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", Color::Black()},       {"white", Color::White()},        {"grey", Color::Hex(0x7A869F)},
    {"red", Color::Hex(0xEF5350)},   {"orange", Color::Hex(0xFF8A3D)}, {"yellow", Color::Hex(0xFFC53D)},
    {"green", Color::Hex(0x3DB54A)}, {"blue", Color::Hex(0x3F7BE8)},   {"purple", Color::Hex(0xB45CF0)},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    return Color::Parse(text);
}

// The whole text must be the number: "12px", " 12", an empty text and one too big for an int all
// give nothing.
std::optional<int> ParseNumber(std::string_view text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string_view Unquoted(std::string_view text) {
    // Two characters at least, or a lone quote would count as both the opening and the closing
    // one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

// The next weight is too close to stand out.
FontWeight Emphasized(FontWeight weight) {
    return weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Black;
}

// For one text only: Parse moves the result out, and the style is held by reference, so it must
// live until Parse is done.
class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style) {}

    RichText Parse(std::string_view text) && {
        result.characters.reserve(text.size());
        while (!text.empty()) {
            if (style.rich && text.front() == '<' && TakeTag(text)) continue;
            const char32_t code = TakeCharacter(text);
            // Other control characters are dropped, so a Windows line end gives one line break. A
            // zero in the text goes too, which keeps code 0 for sprites.
            if (code == '\t') {
                Add(' ');
            } else if (code >= ' ' || code == '\n') {
                Add(code);
            }
        }
        return std::move(result);
    }

private:
    bool TakeTag(std::string_view& text) {
        // A second '<' ends the search, so in "a < b" followed by a real tag, the first '<' stays
        // text and the tag still works.
        const std::size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>') return false;
        const std::string_view tag = text.substr(1, end - 1);
        // The first equals sign divides name and value, so a link's value may contain more of
        // them.
        const std::size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? Apply(tag)
                               : Apply(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        // An unknown tag is left in place, and Parse then takes its '<' as an ordinary character.
        // Both forms of Apply must therefore change nothing when they return false.
        if (known) text.remove_prefix(end + 1);
        return known;
    }

    bool Apply(std::string_view tag) {
        if (tag == "br") {
            Add('\n');
        } else if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "s" || tag == "/s") {
            struck = tag == "s";
        } else if (tag == "u" || tag == "/u") {
            underlined = tag == "u";
        } else if (tag == "/color") {
            // A closing tag with nothing to close is swallowed without effect.
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "/link") {
            link = StyledCharacter::kNone;
        } else {
            return false;
        }
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = ParseColor(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            const auto size = ParseNumber(value, 1, kLargestSize);
            // Replaces the size rather than scaling it: 40 means 40, whatever the style's size is.
            if (size) sizes.push_back(static_cast<float>(*size));
            return size.has_value();
        }
        if (name == "sprite index" || name == "sprite") {
            const auto index = ParseNumber(value, 0, std::ssize(kInlineSprites) - 1);
            if (index) Add(0).sprite = *index;
            return index.has_value();
        }
        if (name != "link") return false;
        // The index that the next line fills. A link opened inside another replaces it, and
        // closing it does not bring the outer one back.
        link = static_cast<int>(result.links.size());
        result.links.emplace_back(value);
        return true;
    }

    // The reference is good until the next Add, which may move the characters.
    StyledCharacter& Add(char32_t code) {
        return result.characters.emplace_back(StyledCharacter{
            .code = code,
            .size = sizes.empty() ? style.size : sizes.back(),
            .weight = bold ? Emphasized(style.weight) : style.weight,
            .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
            .struck = struck,
            .underlined = underlined,
            .link = link,
        });
    }

    const TextStyle& style;
    RichText result;
    std::vector<Color> colors;
    std::vector<float> sizes;
    bool bold = false, struck = false, underlined = false;
    int link = StyledCharacter::kNone;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::string PlainText(std::string_view richText) {
    std::string plain;
    for (const StyledCharacter& character : ParseRichText(richText, {}).characters) {
        // Sprites have no letter to stand for them and are left out.
        if (character.code != 0) AppendCharacter(plain, character.code);
    }
    return plain;
}

}  // namespace torvane
