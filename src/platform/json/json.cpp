/*
 * Reads and writes JSON through the same calls, so that one description of a record can serve both
 * ways. Writing appends to a string; reading walks a parsed document with a stack of frames, whose
 * top is the value being read. The document is a flat array where a value's children follow it and
 * `end` is the index past its last descendant: in {"a":[1,2],"b":3} the list is at 1 with end 4,
 * so b is at 4. A field or element that was entered must be left again before its next sibling.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json/json_document.h"

namespace torvane {
namespace {

using Kind = JsonDocument::Kind;

// The shortest text that reads back to the same value.
template <class Number>
void AppendNumber(std::string& output, Number value) {
    // An int64 takes at most 20 characters and a double 24, so the conversion fits.
    std::array<char, 32> digits;
    output.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

// Bytes beyond ASCII fail one of the first two tests, whether char is signed or not.
bool NeedsNoEscape(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

}  // namespace

JsonArchive::JsonArchive() = default;

JsonArchive::JsonArchive(std::string_view text, JsonMode mode)
    : document(std::make_unique<JsonDocument>(text)), mode(mode), frames{{0, 1}} {
    // The root's end is the number of values in the document, so each has its own flag.
    if (mode == JsonMode::Strict) visited.resize((*document)[0].end);
}

JsonArchive::~JsonArchive() = default;

void JsonArchive::Map(bool& value) {
    if (!IsReading()) {
        output += value ? "true" : "false";
        return;
    }
    const auto& read = (*document)[frames.back().value];
    Require(read.kind == Kind::Bool, "expected true or false");
    value = read.integer != 0;
}

void JsonArchive::Map(double& value) {
    // JSON cannot spell infinity or NaN, and one bad number must not make a whole save unreadable.
    if (!IsReading()) return AppendNumber(output, std::isfinite(value) ? value : 0.0);
    const auto& read = (*document)[frames.back().value];
    Require(read.kind == Kind::Integer || read.kind == Kind::Real, "expected a number");
    value = read.kind == Kind::Real ? read.real : static_cast<double>(read.integer);
}

void JsonArchive::Map(float& value) {
    if (!IsReading()) return AppendNumber(output, std::isfinite(value) ? value : 0.0f);
    constexpr double kLargest = std::numeric_limits<float>::max();
    double wide = 0;
    Map(wide);
    // 1e39 is an error in strict mode; a tolerant read clamps it to the largest float.
    Require(mode == JsonMode::Tolerant || std::abs(wide) <= kLargest, "the number is out of range");
    value = static_cast<float>(std::clamp(wide, -kLargest, kLargest));
}

void JsonArchive::Map(std::string& value) {
    if (!IsReading()) return WriteText(value);
    const auto& read = (*document)[frames.back().value];
    Require(read.kind == Kind::Text, "expected a text");
    value = document->Text(read.text);
}

void JsonArchive::Map(std::vector<bool>& values) {
    values.resize(BeginArray(values.size()));
    for (auto&& bit : values) {
        bool value = bit;
        EnterElement();
        Map(value);
        Leave();
        bit = value;
    }
    EndArray();
}

// The bounds apply to reading only. For 0 to 255, a 300 is an error in strict mode and reads as
// 255 in tolerant mode, where 2.9 also reads as 2.
std::int64_t JsonArchive::MapInteger(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    if (!IsReading()) {
        AppendNumber(output, value);
        return value;
    }
    const auto& read = (*document)[frames.back().value];
    const bool tolerant = mode == JsonMode::Tolerant;
    if (read.kind == Kind::Integer) {
        Require(tolerant || (read.integer >= lowest && read.integer <= highest), "the number is out of range");
        return std::clamp(read.integer, lowest, highest);
    }
    Require(tolerant && read.kind == Kind::Real, "expected a whole number");
    // Compared before the cast, since casting a double that is out of range is undefined. The
    // largest int64 becomes 2^63 as a double, which no longer fits, hence `>=`.
    if (read.real >= static_cast<double>(highest)) return highest;
    return read.real <= static_cast<double>(lowest) ? lowest : static_cast<std::int64_t>(read.real);
}

int JsonArchive::MapEnum(int value, std::span<const std::string_view> names) {
    const auto requireKnown = [&](bool known) {
        if (!known) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    };
    // A name stands for its position in `names`; an unknown one fails in either mode.
    if (IsReading() && !names.empty() && (*document)[frames.back().value].kind == Kind::Text) {
        const auto name = std::ranges::find(names, document->Text((*document)[frames.back().value].text));
        requireKnown(name != names.end());
        return static_cast<int>(name - names.begin());
    }
    // Writing comes this way too, so the number is written, not the name. Tolerant mode lets a
    // number outside the names pass.
    Map(value);
    if (mode == JsonMode::Strict && !names.empty()) requireKnown(value >= 0 && value < std::ssize(names));
    return value;
}

void JsonArchive::BeginObject() {
    if (!IsReading()) return output.push_back('{');
    Require((*document)[frames.back().value].kind == Kind::Object, "expected an object");
}

void JsonArchive::EndObject() {
    if (!IsReading()) return output.push_back('}');
    if (mode != JsonMode::Strict) return;
    const std::uint32_t object = frames.back().value;
    // Visits direct children only. Of {"a":1,"a":2}, one look-up in EnterField() marks a single
    // entry, and the other is reported here.
    for (std::uint32_t child = object + 1; child < (*document)[object].end; child = (*document)[child].end) {
        if (!visited[child])
            Fail(fmt::format("unknown or repeated key \"{}\"", document->Text((*document)[child].key)));
    }
}

std::size_t JsonArchive::RootKeyCount() const {
    if (!IsReading() || (*document)[0].kind != Kind::Object) return 0;
    std::size_t count = 0;
    for (std::uint32_t child = 1; child < (*document)[0].end; child = (*document)[child].end) ++count;
    return count;
}

// Call it only while reading an object. The keys come in the document's order, repeated ones
// included.
std::vector<std::string> JsonArchive::Keys() const {
    std::vector<std::string> keys;
    const std::uint32_t object = frames.back().value;
    for (std::uint32_t child = object + 1; child < (*document)[object].end; child = (*document)[child].end) {
        keys.emplace_back(document->Text((*document)[child].key));
    }
    return keys;
}

// After true the caller must call Leave(); after false it must not, as no frame was added.
bool JsonArchive::EnterField(std::string_view key) {
    if (!IsReading()) {
        Separate();
        WriteText(key);
        output += ':';
        return true;
    }
    // Keys nearly always come in the record's own order, so the search starts where the last one ended.
    Frame& object = frames.back();
    const auto find = [&](std::uint32_t child, std::uint32_t end) -> std::uint32_t {
        for (; child < end; child = (*document)[child].end) {
            if (document->Text((*document)[child].key) == key) return child;
        }
        // 0 is the root, which is never a field, so it can mean "not found".
        return 0;
    };
    std::uint32_t child = find(object.next, (*document)[object.value].end);
    // Covers the keys that the first search passed over: once c of a, b, c was read, a request for
    // a finds nothing after it and succeeds here.
    if (child == 0) child = find(object.value + 1, object.next);
    if (child == 0) return false;

    // Must come before the push below, which may move the frames and leave `object` dangling.
    object.next = (*document)[child].end;
    if (mode == JsonMode::Strict) visited[child] = true;
    // A null field counts as absent, but it is marked already, so strict mode does not call it
    // unknown.
    if ((*document)[child].kind == Kind::Null) return false;
    frames.push_back({child, child + 1});
    return true;
}

std::size_t JsonArchive::BeginArray(std::size_t countToWrite) {
    if (!IsReading()) {
        output += '[';
        return countToWrite;
    }
    const std::uint32_t array = frames.back().value;
    Require((*document)[array].kind == Kind::Array, "expected a list");
    std::size_t count = 0;
    for (std::uint32_t child = array + 1; child < (*document)[array].end; child = (*document)[child].end) ++count;
    return count;
}

void JsonArchive::BeginFixedArray(std::size_t count) {
    if (BeginArray(count) != count) Fail(fmt::format("expected a list of {} values", count));
}

// Does not look for the end of the list: enter at most as many elements as BeginArray() counted.
void JsonArchive::EnterElement() {
    if (!IsReading()) return Separate();
    const std::uint32_t child = frames.back().next;
    frames.back().next = (*document)[child].end;
    frames.push_back({child, child + 1});
}

void JsonArchive::EndArray() {
    if (!IsReading()) output += ']';
}

void JsonArchive::Leave() {
    if (IsReading()) frames.pop_back();
}

void JsonArchive::Separate() {
    // An opening bracket at the end means that nothing came before. One inside a text cannot be
    // mistaken for it, since a text ends in its quote.
    if (output.back() != '{' && output.back() != '[') output += ',';
}

void JsonArchive::WriteText(std::string_view text) {
    if (std::ranges::all_of(text, [](char character) { return NeedsNoEscape(character); })) {
        output += '"';
        output += text;
        output += '"';
    } else {
        // Broken UTF-8 in a typed name is replaced rather than allowed to fail the save.
        output += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::string JsonArchive::Path() const {
    std::string path;
    // Frame 0 is the root, which has no name. Three frames deeper the path may read
    // "cars[2].speed".
    for (std::size_t depth = 1; depth < frames.size(); ++depth) {
        const std::uint32_t parent = frames[depth - 1].value;
        const std::uint32_t value = frames[depth].value;
        if ((*document)[parent].kind == Kind::Object) {
            path += fmt::format("{}{}", path.empty() ? "" : ".", document->Text((*document)[value].key));
        } else {
            int position = 0;
            for (std::uint32_t child = parent + 1; child != value; child = (*document)[child].end) ++position;
            path += fmt::format("[{}]", position);
        }
    }
    return path;
}

void JsonArchive::Fail(std::string_view complaint) const {
    const std::string path = Path();
    throw JsonError(path.empty() ? std::string(complaint) : fmt::format("{}: {}", path, complaint));
}

}  // namespace torvane
