// Maps plain records to and from JSON by field name. A record lists its fields once, for both directions:
//
//     struct Perk {
//         int minimumLevel = 0;
//         std::vector<std::string> lines;
//
//         JSON_FIELDS(minimumLevel, lines)
//         void Validate(const JsonArchive& json) const { json.Require(minimumLevel >= 0, "minimumLevel is negative"); }
//     };
//
// Keys are written in the order listed, without white space. A key that is missing or null leaves its field alone.
// A field may be a bool, a number, an enumeration, a string, a record, a GLM vector, a vector, array, optional or
// shared_ptr of those, a map from strings to those, or any type with a free `MapJson(JsonArchive&, Type&)`.
// An empty optional or pointer is written as a newly constructed value would be.
//
// Enumerations are written as integers. One that has a free `EnumNames(Enum)` (see JSON_ENUM) is also read by name.
// A LenientList is a list whose unreadable elements are left out on reading; a LenientField is a field that keeps its
// default when its value cannot be read.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/json_macros.h"

namespace torvane {

class JsonDocument;

// Says which entry is wrong and why: "carTypes[2].basePrice: expected a number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of the wrong kind and a failed Validate are errors in both modes.
enum class JsonMode {
    Strict,    // Our own data files: unknown keys and numbers out of range are errors too.
    Tolerant,  // Saves and replies: unknown keys are ignored, numbers clamped, unknown enumeration values kept.
};

// A list from outside whose elements stand alone, such as the actions of a link: an element that cannot be read (a
// null, a value of the wrong kind, a record that fails its Validate) is left out instead of failing the whole record.
// It is written as a plain list.
template <class T>
struct LenientList {
    std::vector<T> items;
};

// A field of a save or a reply that stands alone, so that one damaged value, or one that a later version writes in
// another form, costs that value and not the document: when tolerant reading finds one that cannot be read (of the
// wrong kind, or a record that fails its Validate), the field keeps the value it had and the archive notes the entry
// (see Skipped). An enumeration becomes unknown instead, as if it held a value out of range. In a list each element
// stands alone the same way: one that cannot be read is a new element, so that the others keep their places. It is
// written exactly as the field itself. JSON_LENIENT_FIELDS and JSON_LENIENT_EACH wrap every field they name.
template <class T>
struct LenientField {
    T& value;
};
template <class T>
LenientField(T&) -> LenientField<T>;

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

template <NamedEnum Enum>
bool IsKnown(Enum value) {
    return static_cast<std::size_t>(value) < EnumNames(value).size();
}

// The enumerator's name, or the empty text for a value out of range.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
    return IsKnown(value) ? std::string(EnumNames(value)[static_cast<std::size_t>(value)]) : std::string();
}

// One pass over a record, either reading or writing. ToJson and ReadJson make one and hand it to `Fields`.
class JsonArchive {
public:
    JsonArchive();
    JsonArchive(std::string_view text, JsonMode mode);
    ~JsonArchive();

    bool IsReading() const { return document != nullptr; }

    // Reads or writes one field of the current record. False when reading finds no value for it.
    template <class T>
    bool operator()(std::string_view key, T& field) {
        if (!EnterField(key)) return false;
        Map(field);
        Leave();
        CountRootField();
        return true;
    }

    // The same for a field that stands alone. False as well when its value could not be read.
    template <class T>
    bool operator()(std::string_view key, LenientField<T> field) {
        if (!IsReading() || mode == JsonMode::Strict) return (*this)(key, field.value);
        if (!EnterField(key)) return false;
        const bool read = MapLeniently(field.value);
        Leave();
        if (read) CountRootField();
        return read;
    }

    // Rejects the entry being read unless the condition holds.
    void Require(bool condition, std::string_view complaint) const {
        if (!condition && IsReading()) Fail(complaint);
    }

    // Reads or writes the current value.
    void Map(bool& value);
    void Map(float& value);
    void Map(double& value);
    void Map(std::string& value);
    void Map(std::vector<bool>& values);

    template <class T>
    void Map(std::vector<T>& values) {
        const std::size_t count = BeginArray(values.size());
        if (IsReading()) values = std::vector<T>(count);
        MapElements(values, count);
    }

    template <class T>
    void Map(LenientList<T>& list) {
        if (!IsReading()) return Map(list.items);
        const std::size_t count = BeginArray(0);
        list.items.clear();
        for (std::size_t i = 0; i < count; ++i) {
            EnterElement();
            const std::size_t depth = frames.size();
            try {
                T item{};
                Map(item);
                list.items.push_back(std::move(item));
            } catch (const JsonError&) {
                frames.resize(depth);  // Back out of whatever the element had entered when it failed.
            }
            Leave();
        }
        EndArray();
    }

    template <class T, std::size_t Size>
    void Map(std::array<T, Size>& values) {
        BeginFixedArray(Size);
        MapElements(values, Size);
    }

    template <class T>
    void Map(std::optional<T>& value) {
        if (IsReading() && !value) value.emplace();
        value ? Map(*value) : WriteDefault<T>();
    }

    template <class T>
    void Map(std::shared_ptr<T>& value) {
        if (IsReading()) value = std::make_shared<T>();
        value ? Map(*value) : WriteDefault<T>();
    }

    template <class T, class Less>
    void Map(std::map<std::string, T, Less>& values) {
        BeginObject();
        if (IsReading()) {
            values.clear();
            for (const std::string& key : Keys()) values[key];
        }
        for (auto& [key, value] : values) (*this)(key, value);
        EndObject();
    }

    template <class T>
    void Map(T& value) {
        if constexpr (requires { MapJson(*this, value); }) {
            MapJson(*this, value);
        } else if constexpr (NamedEnum<T>) {
            value = static_cast<T>(MapEnum(static_cast<int>(value), EnumNames(value)));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(MapEnum(static_cast<int>(value), {}));
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "use a signed 64-bit integer");
            value = static_cast<T>(MapInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (requires { T::length(), value[0]; }) {
            BeginFixedArray(T::length());
            MapElements(value, T::length());
        } else {
            BeginObject();
            value.Fields(*this);
            EndObject();
            if constexpr (requires { value.Validate(*this); }) {
                if (IsReading()) value.Validate(*this);
            }
        }
    }

    std::string TakeText() { return std::move(output); }

    // After reading: how many of the outermost record's fields held a readable value, and how many keys that object
    // had.
    int RootFieldsRead() const { return rootFieldsRead; }
    std::size_t RootKeyCount() const;
    // After reading: the entries that lenient fields could not read and left alone, each with its path and reason.
    const std::vector<std::string>& Skipped() const { return skipped; }

private:
    // A value being read, and for a container the child that is expected next.
    struct Frame {
        std::uint32_t value;
        std::uint32_t next;
    };

    template <class List>
    void MapElements(List& values, std::size_t count) {
        for (unsigned i = 0; i < count; ++i) {
            EnterElement();
            Map(values[i]);
            Leave();
        }
        EndArray();
    }

    template <class T>
    static T NewElement() {
        if constexpr (requires { typename T::element_type; }) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }

    // Reads the current value, and leaves it as it was when it cannot be read. False then.
    template <class T>
    bool MapLeniently(T& value) {
        // These fail before they change anything: a list fails only when it is none, its elements standing alone.
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                      IsList<T>::value) {
            return TryMap(value, [](T&) {});
        } else {
            T before = value;
            return TryMap(value, [&before](T& failed) { failed = std::move(before); });
        }
    }

    // Reads the current value; when that fails, notes why and lets `restore` mend it.
    template <class T, class Restore>
    bool TryMap(T& value, const Restore& restore) {
        const std::size_t depth = frames.size();
        try {
            if constexpr (IsList<T>::value) {
                MapEachLeniently(value);
            } else {
                Map(value);
            }
            return true;
        } catch (const JsonError& failure) {
            frames.resize(depth);  // Back out of whatever the value had entered when it failed.
            skipped.emplace_back(failure.what());
            restore(value);
            if constexpr (NamedEnum<T>) value = static_cast<T>(EnumNames(value).size());
            return false;
        }
    }

    template <class List>
    void MapEachLeniently(List& values) {
        using Element = typename List::value_type;
        const std::size_t count = BeginArray(0);
        values.clear();
        values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            EnterElement();
            const auto renew = [](Element& failed) { failed = NewElement<Element>(); };
            if constexpr (std::is_same_v<Element, bool>) {
                bool element = false;
                TryMap(element, renew);
                values.push_back(element);
            } else {
                TryMap(values.emplace_back(NewElement<Element>()), renew);
            }
            Leave();
        }
        EndArray();
    }

    template <class T>
    void WriteDefault() {
        T value{};
        Map(value);
    }

    std::int64_t MapInteger(std::int64_t value, std::int64_t lowest, std::int64_t highest);
    int MapEnum(int value, std::span<const std::string_view> names);
    void BeginObject();
    void EndObject();
    std::vector<std::string> Keys() const;
    bool EnterField(std::string_view key);
    std::size_t BeginArray(std::size_t countToWrite);
    void BeginFixedArray(std::size_t count);
    void EnterElement();
    void EndArray();
    void Leave();
    void Separate();
    void WriteText(std::string_view text);
    std::string Path() const;
    void CountRootField() {
        if (frames.size() == 1) ++rootFieldsRead;
    }
    [[noreturn]] void Fail(std::string_view complaint) const;

    std::string output;
    std::unique_ptr<JsonDocument> document;
    JsonMode mode = JsonMode::Tolerant;
    std::vector<Frame> frames;
    std::vector<bool> visited;  // By value index; kept in strict mode only.
    int rootFieldsRead = 0;
    std::vector<std::string> skipped;
};

template <class T>
std::string ToJson(const T& record) {
    JsonArchive json;
    json.Map(const_cast<T&>(record));  // Fields serves both directions; writing changes nothing.
    return json.TakeText();
}

// Reads the text over the record's present values. Throws JsonError, which may leave the record half read.
template <class T>
void ReadJson(std::string_view text, T& record, JsonMode mode) {
    JsonArchive(text, mode).Map(record);
}

// Reads a save or a reply tolerantly. Answers nothing, and says why in `error`, when the text is no such record, or
// when `accept` is given and refuses what was read (see HoldsAField). `skipped` receives what lenient fields left out.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr, bool (*accept)(const JsonArchive&) = {},
                          std::vector<std::string>* skipped = nullptr) {
    std::optional<T> record(std::in_place);
    try {
        JsonArchive json(text, JsonMode::Tolerant);
        json.Map(*record);
        if (accept && !accept(json)) throw JsonError("it holds none of the record's fields");
        if (skipped) *skipped = json.Skipped();
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        record.reset();
    }
    return record;
}

// For FromJson: an object that holds no readable field of the record is some other program's document, or an emptied
// one, and playing it as a record of defaults would lose the save. The second also lets the empty object pass, for
// records whose writer may leave out every field.
inline bool HoldsAField(const JsonArchive& json) {
    return json.RootFieldsRead() > 0;
}
inline bool HoldsAFieldOrNothing(const JsonArchive& json) {
    return json.RootFieldsRead() > 0 || json.RootKeyCount() == 0;
}

}  // namespace torvane
