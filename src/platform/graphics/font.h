// One weight of the game's typeface. Measures are in ems, so they hold at every size. Loaded once per process.
//
// A character that the typeface lacks, such as a letter of a name typed in another script or an emoji, is measured
// and drawn from the first fallback typeface that has it. A fallback is read only when a character needs it, and only
// those meant for the character's script are asked, so Latin text never loads one.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
    // The game shares those of Of; a test may make its own, to see what it loads.
    explicit Font(FontWeight weight);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    // Small glyphs can be placed between pixels, in this many steps to a pixel, which keeps their spacing even.
    static int PhasesAt(float pixelSize) { return pixelSize < 24 ? 4 : pixelSize < 48 ? 2 : 1; }
    // White, and moved right by `phase` of those steps.
    GlyphBitmap Rasterize(char32_t code, float pixelSize, int phase);

    // The file of the typeface that measures and draws a character; none when no typeface has it, and it is drawn as
    // the missing-glyph box.
    const char* TypefaceOf(char32_t code);
    // How many fallback typefaces this weight has read so far.
    int FallbacksLoaded() const;

private:
    struct Face;
    struct Typeface;
    struct Glyph {
        float advance = 0;
        // An index of `typefaces`.
        std::uint8_t typeface = 0;
        bool isMissing = false;
    };
    const Glyph& GlyphOf(char32_t code);
    Glyph FindGlyph(char32_t code);
    Typeface& Serving(char32_t code);
    Typeface* Fallback(std::size_t index);

    FontWeight weight;
    std::unique_ptr<Typeface> own;
    // The game's own first, then the fallbacks in order of preference; a fallback is empty until it is needed, and
    // stays empty when it is not installed.
    std::vector<Typeface*> typefaces;
    std::vector<bool> tried;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace torvane
