// Turns text with tags into characters that each know how they look. text_layout.h lists the tags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/text_layout.h"

namespace torvane {

// The drawings behind <sprite index=N>.
inline constexpr const char* kInlineSprites[] = {"icons/cash", "icons/gem"};

struct StyledCharacter {
    static constexpr int kNone = -1;

    // Zero for a sprite.
    char32_t code = 0;
    float size = 0;
    FontWeight weight = FontWeight::Regular;
    std::optional<Color> color;
    bool struck = false;
    bool underlined = false;
    // Into kInlineSprites.
    int sprite = kNone;
    // Into RichText::links.
    int link = kNone;
};

struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

RichText ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace torvane
