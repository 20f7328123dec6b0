// A parsed JSON text as one flat array of values, which a JsonArchive walks. It stands in for a tree of
// individually allocated values because the transaction log reaches several megabytes and is read at every start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class JsonDocument {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };

    struct Slice {
        std::uint32_t offset;
        std::uint32_t length;
    };

    // Values lie in document order: a container is followed by its contents, and `end` is the index just past them.
    struct Value {
        Kind kind;
        std::uint32_t end;
        Slice key;
        union {
            std::int64_t integer;
            double real;
            Slice text;
        };
    };

    // Throws JsonError when the text is not JSON.
    explicit JsonDocument(std::string_view text);

    const Value& operator[](std::uint32_t index) const { return values[index]; }
    std::string_view Text(Slice slice) const { return {characters.data() + slice.offset, slice.length}; }

private:
    class Builder;

    void Parse(std::string_view text);

    std::vector<Value> values;
    std::string characters;
};

}  // namespace torvane
