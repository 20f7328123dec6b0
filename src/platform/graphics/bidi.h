// The order in which a line of mixed writing directions is seen, by the Unicode bidirectional algorithm. Hebrew and
// Arabic are typed from the right: their characters are stored in the order typed and shown reversed, while numbers
// (Arabic-Indic ones too) and Latin words among them still read from the left, and brackets in right-to-left text are
// mirrored so that they still open towards what they hold. A paragraph takes the direction of its first letter.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace torvane {

struct SeenCharacter {
    // The index of the typed character shown here.
    std::size_t typed;
    // Mirrored where it must be.
    char32_t code;
};

struct SeenLine {
    // From the left.
    std::vector<SeenCharacter> characters;
    bool rightToLeft = false;
};

// The characters of paragraph[begin, end) as seen, where the paragraph decides the direction.
SeenLine OrderLine(std::span<const char32_t> paragraph, std::size_t begin, std::size_t end);
inline SeenLine OrderLine(std::span<const char32_t> line) {
    return OrderLine(line, 0, line.size());
}
// Whether a typed text reads from the right, by its first letter.
bool ReadsFromRight(std::string_view utf8);

}  // namespace torvane
