// The order in which a line of mixed writing directions is seen. Hebrew and Arabic are typed from the right: their
// characters are stored in the order typed and shown reversed, while numbers and Latin words among them still read from
// the left. The line takes the direction of its first letter.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace torvane {

bool IsRightToLeft(char32_t code);
bool HasRightToLeft(std::span<const char32_t> line);

// For each place from the left, the index of the typed character that is shown there.
std::vector<std::size_t> VisualOrder(std::span<const char32_t> line);

}  // namespace torvane
