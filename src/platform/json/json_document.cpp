/*
 * Turns JSON text into a flat value array as nlohmann's SAX parser reports events to Builder,
 * which appends to the document's values and characters. Strings and keys are held as offsets, so
 * they survive growth of the character store. When a number overflows a double, the constructor
 * empties both stores and parses a copy with such numbers limited.
 */
#include "platform/json/json_document.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace torvane {
namespace {

// Raised for a number that JSON allows but a double cannot hold, such as 1e400.
struct NumberTooLarge {};

// The e in true and false matches too; strtod reads a lone "e" as 0, so it is copied unchanged.
bool IsNumberCharacter(char character) {
    return (character >= '0' && character <= '9') || character == '-' || character == '+' || character == '.' ||
           character == 'e' || character == 'E';
}

// The text with every number beyond a double's range replaced by the largest double of its sign, so that it reads as
// any number too large for its field does.
std::string WithHugeNumbersLimited(std::string_view text) {
    std::string limited;
    limited.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        // Quoted text is copied whole, so "1e400" as a string keeps its content. An escape
        // advances two characters, so an escaped quote does not end the string.
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            // An unterminated string can carry `end` past the text; the parser then reports the
            // error.
            end = std::min(end + 1, text.size());
        } else if (IsNumberCharacter(text[at])) {
            while (end < text.size() && IsNumberCharacter(text[end])) ++end;
            const std::string number(text.substr(at, end - at));
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                limited += number.starts_with('-') ? "-1.7976931348623157e308" : "1.7976931348623157e308";
                at = end;
                continue;
            }
        }
        limited.append(text.substr(at, end - at));
        at = end;
    }
    return limited;
}

}  // namespace

// Receives the parser's events; the method names are the ones that nlohmann::json::sax_parse calls.
// NOLINTBEGIN(readability-identifier-naming)
class JsonDocument::Builder {
public:
    explicit Builder(JsonDocument& document) : document(document) {}

    bool null() {
        Add(Kind::Null);
        return true;
    }
    bool boolean(bool value) {
        Add(Kind::Bool).integer = value;
        return true;
    }
    bool number_integer(std::int64_t value) {
        Add(Kind::Integer).integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) {
        // Up to 9223372036854775807 stays an exact integer; anything above becomes a double and
        // may lose low digits.
        if (std::in_range<std::int64_t>(value)) return number_integer(static_cast<std::int64_t>(value));
        return number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) {
        Add(Kind::Real).real = value;
        return true;
    }
    bool string(const std::string& value) {
        Add(Kind::Text).text = Store(value);
        return true;
    }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool key(const std::string& name) {
        // Stays set until the next key, so array elements carry an unrelated one; only an object's
        // direct children have a meaningful key.
        nextKey = Store(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Both outcomes throw, so control never returns to the parser after an error.
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        constexpr int kNumberOverflow = 406;
        if (const auto* range = dynamic_cast<const nlohmann::json::out_of_range*>(&error);
            range && range->id == kNumberOverflow)
            throw NumberTooLarge();
        // The library's message opens with its own error code in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(document.values.size()); }

    // Count() + 1 is taken before the append, giving a scalar at index 5 the end 6. Close
    // overwrites it for containers.
    Value& Add(Kind kind) { return document.values.emplace_back(Value{kind, Count() + 1, nextKey, {}}); }

    Slice Store(const std::string& text) {
        const auto offset = static_cast<std::uint32_t>(document.characters.size());
        document.characters += text;
        return {offset, static_cast<std::uint32_t>(text.size())};
    }

    bool Open(Kind kind) {
        // Must precede Add, while Count() is still the container's own index.
        open.push_back(Count());
        Add(kind);
        return true;
    }

    // For [1,2] at index 0 the elements take 1 and 2, so the array's end becomes 3.
    bool Close() {
        document.values[open.back()].end = Count();
        open.pop_back();
        return true;
    }

    JsonDocument& document;
    std::vector<std::uint32_t> open;
    Slice nextKey{};
};
// NOLINTEND(readability-identifier-naming)

JsonDocument::JsonDocument(std::string_view text) {
    // Indices and offsets are 32-bit. Each value takes at least one character and decoded strings
    // never outgrow their source, so this bound covers both stores.
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw JsonError("the text is too long");
    constexpr std::size_t kTypicalBytesPerValue = 14;
    values.reserve(text.size() / kTypicalBytesPerValue);
    characters.reserve(text.size());
    try {
        Parse(text);
    } catch (const NumberTooLarge&) {
        // The failed pass left partial contents; without clearing, the root would not be at index
        // 0.
        values.clear();
        characters.clear();
        try {
            Parse(WithHugeNumbersLimited(text));
        } catch (const NumberTooLarge&) {
            throw JsonError("a number is too large");
        }
    }
}

void JsonDocument::Parse(std::string_view text) {
    // A new Builder per pass starts with no open containers. The parser's result needs no check
    // because parse_error throws.
    Builder builder(*this);
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
}

}  // namespace torvane
