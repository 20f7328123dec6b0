#include "platform/json/json_document.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace torvane {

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
        nextKey = Store(name);
        return true;
    }
    bool start_object(std::size_t) { return Open(Kind::Object); }
    bool start_array(std::size_t) { return Open(Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library's message opens with its own error code in brackets.
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    std::uint32_t Count() const { return static_cast<std::uint32_t>(document.values.size()); }

    Value& Add(Kind kind) { return document.values.emplace_back(Value{kind, Count() + 1, nextKey, {}}); }

    Slice Store(const std::string& text) {
        const auto offset = static_cast<std::uint32_t>(document.characters.size());
        document.characters += text;
        return {offset, static_cast<std::uint32_t>(text.size())};
    }

    bool Open(Kind kind) {
        open.push_back(Count());
        Add(kind);
        return true;
    }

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
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw JsonError("the text is too long");
    constexpr std::size_t kTypicalBytesPerValue = 14;
    values.reserve(text.size() / kTypicalBytesPerValue);
    characters.reserve(text.size());
    Builder builder(*this);
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
}

}  // namespace torvane
