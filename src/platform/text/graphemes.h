// Characters as a reader counts them: a letter with its accents, an emoji with its skin tone and the people joined to
// it, a flag. Limits on typed text count these, so that a cut never leaves half of one.
#pragma once

#include <cstddef>
#include <string_view>

namespace torvane {

std::size_t CountGraphemes(std::string_view utf8);
// The first `count` of them, or all when there are fewer.
std::string_view FirstGraphemes(std::string_view utf8, std::size_t count);
// All but the last one.
std::string_view WithoutLastGrapheme(std::string_view utf8);
// False for a text of nothing but spaces, joiners, direction marks, controls and other blanks.
bool HasVisibleCharacter(std::string_view utf8);

}  // namespace torvane
