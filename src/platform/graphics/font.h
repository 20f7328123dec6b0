// One weight of the game's typeface. Measures are in ems, so they hold at every size. Loaded once per process.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/text_layout.h"

namespace torvane {

struct GlyphBitmap {
    Bitmap bitmap;
    // From the pen on the baseline to the bitmap's top left.
    glm::ivec2 offset{0};
};

class Font {
public:
    static constexpr float kCapHeight = 0.72f;

    // Throws when the typeface is not installed.
    static Font& Of(FontWeight weight);
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    // Small glyphs can be placed between pixels, in this many steps to a pixel, which keeps their spacing even.
    static int PhasesAt(float pixelSize) { return pixelSize < 24 ? 4 : pixelSize < 48 ? 2 : 1; }
    // White, and moved right by `phase` of those steps.
    GlyphBitmap Rasterize(char32_t code, float pixelSize, int phase);

private:
    struct Face;
    explicit Font(const char* fileName);

    // Changing a face's size empties its caches, so measuring has one of its own.
    std::unique_ptr<Face> measuring, drawing;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace torvane
