// Reading and writing UTF-8 that may come from anywhere.
#pragma once

#include <string>
#include <string_view>

namespace torvane {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A byte that begins no valid character is taken alone, and
// gives the replacement character.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t code);

}  // namespace torvane
