// What a TextLayout holds, for the painter.
#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/rich_text.h"

namespace torvane {

struct PlacedCharacter : StyledCharacter {
    // On the baseline.
    Vec2 pen{0};
    float advance = 0;

    // The square of a sprite, level with the capitals.
    Rect SpriteRect() const {
        return Rect::Around(pen + Vec2(advance / 2, -size * Font::kCapHeight / 2), Vec2(size * 1.15f));
    }
};

struct TextLayout::Content {
    std::vector<PlacedCharacter> characters;
    std::vector<std::string> links;
    Vec2 size{0};
    bool readsFromRight = false;
};

}  // namespace torvane
