#include "platform/graphics/font.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/runtime/assets.h"

namespace torvane {
namespace {

// Large enough for whole pixels to be a precise measure.
constexpr int kMeasuringSize = 1000;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/lato";

int FloorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<float>(value) / divisor));
}

// All of it, so that loading a glyph costs no call to the system: a screen full of new text loads hundreds.
std::string ReadFontFile(const char* fileName) {
    std::optional<std::string> content = ReadAsset(fmt::format("fonts/{}", fileName));
    if (!content) content = ReadWholeFile(std::filesystem::path(kSystemFontFolder) / fileName);
    return content.value_or("");
}

}  // namespace

struct Font::Face {
    Face(const char* fileName, std::shared_ptr<const std::string> fileContent) : file(std::move(fileContent)) {
        if (!TTF_WasInit()) TTF_Init();
        if (!file->empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1, size);
        if (!font) throw std::runtime_error(fmt::format("the font {} is missing (package fonts-lato)", fileName));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() { TTF_CloseFont(font); }

    // The font reads it for as long as it is open.
    std::shared_ptr<const std::string> file;

    void Resize(int newSize) {
        if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font, size);
    }

    TTF_Font* font = nullptr;
    int size = kMeasuringSize;
};

Font::Font(const char* fileName) {
    const auto file = std::make_shared<const std::string>(ReadFontFile(fileName));
    measuring = std::make_unique<Face>(fileName, file);
    drawing = std::make_unique<Face>(fileName, file);
}

Font::~Font() = default;

Font& Font::Of(FontWeight weight) {
    static Font fonts[] = {Font("Lato-Regular.ttf"), Font("Lato-Semibold.ttf"), Font("Lato-Bold.ttf"),
                           Font("Lato-Black.ttf")};
    return fonts[static_cast<int>(weight)];
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring->font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second =
            static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring->font, left, right)) / kMeasuringSize;
    }
    return entry->second;
}

// The glyph is drawn once for each phase larger, and averaged down.
GlyphBitmap Font::Rasterize(char32_t code, float pixelSize, int phase) {
    const int factor = PhasesAt(pixelSize);
    drawing->Resize(std::max(1, static_cast<int>(std::lround(pixelSize * factor))));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(drawing->font, code, &minX, &maxX, &minY, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(drawing->font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line || maxX <= minX || maxY <= minY) return {};

    // SDL_ttf draws a whole line, grown to take in whatever sticks out to the left or above.
    const glm::ivec2 pen(std::max(0, -minX) - phase, std::max(TTF_FontAscent(drawing->font), maxY));
    const glm::ivec2 first(FloorDivide(minX + phase, factor), FloorDivide(-maxY, factor));
    const glm::ivec2 last(FloorDivide(maxX + phase, factor), FloorDivide(-minY, factor));
    const auto coverageAt = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < line->w && y < line->h;
        return inside ? static_cast<const Uint8*>(line->pixels)[y * line->pitch + x] : 0;
    };

    GlyphBitmap glyph{Bitmap(last.x - first.x + 1, last.y - first.y + 1), first};
    for (int y = 0; y < glyph.bitmap.height; ++y) {
        for (int x = 0; x < glyph.bitmap.width; ++x) {
            const glm::ivec2 corner = pen + (first + glm::ivec2(x, y)) * factor;
            int sum = 0;
            for (int row = 0; row < factor; ++row) {
                for (int column = 0; column < factor; ++column) sum += coverageAt(corner.x + column, corner.y + row);
            }
            glyph.bitmap.At(x, y) = Pixel(sum / (factor * factor));
        }
    }
    return glyph;
}

}  // namespace torvane
