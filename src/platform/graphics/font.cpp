#include "platform/graphics/font.h"

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

// Large enough for whole pixels to be a precise measure.
constexpr int kMeasuringSize = 1000;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype";

struct CodeRange {
    char32_t first, last;
};

// Lato has Latin, Greek and Cyrillic. What a name may hold beyond them comes from small typefaces of Debian's that go
// well enough beside it. Each is asked only for the characters of its ranges.
constexpr CodeRange kGeneralRanges[] = {{0x0080, 0x2E7F}, {0xFB00, 0xFEFF}};
constexpr CodeRange kEastAsianRanges[] = {{0x2E80, 0x9FFF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF},
                                          {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF}};
constexpr CodeRange kSymbolRanges[] = {{0x2000, 0x2BFF}, {0x1F000, 0x1FAFF}};

struct FallbackTypeface {
    // For each weight.
    const char* files[4];
    const char* package;
    std::span<const CodeRange> ranges;
};

// Hebrew, Arabic and the scripts of India and beyond; then Chinese, Japanese, Korean and full-width letters; then
// emoji and symbols, drawn in one colour as all text is.
const FallbackTypeface kFallbacks[] = {
    {{"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf", "dejavu/DejaVuSans-Bold.ttf"},
     "fonts-dejavu-core",
     kGeneralRanges},
    {{"wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc", "wqy/wqy-microhei.ttc"},
     "fonts-wqy-microhei",
     kEastAsianRanges},
    {{"ancient-scripts/Symbola_hint.ttf", "ancient-scripts/Symbola_hint.ttf", "ancient-scripts/Symbola_hint.ttf",
      "ancient-scripts/Symbola_hint.ttf"},
     "fonts-symbola",
     kSymbolRanges},
};

constexpr const char* kOwnFiles[] = {"lato/Lato-Regular.ttf", "lato/Lato-Semibold.ttf", "lato/Lato-Bold.ttf",
                                     "lato/Lato-Black.ttf"};

int FloorDivide(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<float>(value) / divisor));
}

// A font file's bytes, for as long as a face reads them. Either way, loading a glyph costs no call to the system: a
// screen full of new text loads hundreds.
class FontFile {
public:
    // All of the game's own typeface, which every screen uses, is read at once.
    static std::shared_ptr<const FontFile> Read(const std::string& file) {
        std::optional<std::string> bytes =
            ReadAsset(fmt::format("fonts/{}", std::filesystem::path(file).filename().string()));
        if (!bytes) bytes = ReadWholeFile(std::filesystem::path(kSystemFontFolder) / file);
        auto read = std::make_shared<FontFile>();
        read->content = std::move(bytes).value_or("");
        read->bytes = read->content;
        return read;
    }

    // A fallback is mapped: it is several megabytes, of which a name needs a few glyphs, and only the pages that they
    // touch are ever loaded.
    static std::shared_ptr<const FontFile> Map(const std::string& file) {
        auto mapped = std::make_shared<FontFile>();
        const int descriptor = open((std::filesystem::path(kSystemFontFolder) / file).c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor >= 0 && fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* start =
                mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (start != MAP_FAILED)
                mapped->bytes = {static_cast<const char*>(start), static_cast<std::size_t>(status.st_size)};
        }
        if (descriptor >= 0) close(descriptor);
        mapped->isMapped = !mapped->bytes.empty();
        return mapped;
    }

    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        if (isMapped) munmap(const_cast<char*>(bytes.data()), bytes.size());
    }

    std::string_view Bytes() const { return bytes; }

private:
    std::string content;
    std::string_view bytes;
    bool isMapped = false;
};

}  // namespace

struct Font::Face {
    explicit Face(std::shared_ptr<const FontFile> fileContent) : file(std::move(fileContent)) {
        if (!TTF_WasInit()) TTF_Init();
        const std::string_view bytes = file->Bytes();
        if (!bytes.empty())
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        if (font) TTF_CloseFont(font);
    }

    // The font reads it for as long as it is open.
    std::shared_ptr<const FontFile> file;

    void Resize(int newSize) {
        if (std::exchange(size, newSize) != newSize) TTF_SetFontSize(font, size);
    }

    TTF_Font* font = nullptr;
    int size = kMeasuringSize;
};

// One file, open twice: changing a face's size empties its caches, so measuring has one of its own.
struct Font::Typeface {
    // None when the file is missing or unreadable.
    static std::unique_ptr<Typeface> Open(const char* file, const std::shared_ptr<const FontFile>& content) {
        auto typeface = std::make_unique<Typeface>(file, content);
        return typeface->measuring.font && typeface->drawing.font ? std::move(typeface) : nullptr;
    }
    // Weights whose fallback is the same file share it. Empty when the file is missing.
    static Typeface* OpenFallback(const char* file, const char* package) {
        static std::unordered_map<std::string_view, std::unique_ptr<Typeface>> opened;
        const auto [entry, isNew] = opened.try_emplace(file);
        if (isNew) {
            entry->second = Open(file, FontFile::Map(file));
            if (!entry->second) LogWarning("The fallback font {} is missing (package {})", file, package);
        }
        return entry->second.get();
    }
    Typeface(const char* file, const std::shared_ptr<const FontFile>& content)
        : file(file), measuring(content), drawing(content) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring.font, code) != 0; }

    const char* file;
    Face measuring, drawing;
};

Font::Font(FontWeight weight)
    : weight(weight),
      own(Typeface::Open(kOwnFiles[static_cast<int>(weight)], FontFile::Read(kOwnFiles[static_cast<int>(weight)]))),
      tried(std::size(kFallbacks) + 1) {
    if (!own) {
        throw std::runtime_error(
            fmt::format("the font {} is missing (package fonts-lato)", kOwnFiles[static_cast<int>(weight)]));
    }
    typefaces.resize(tried.size());
    typefaces.front() = own.get();
}

Font::~Font() = default;

Font& Font::Of(FontWeight weight) {
    using enum FontWeight;
    static Font fonts[] = {Font(Regular), Font(Semibold), Font(Bold), Font(Black)};
    return fonts[static_cast<int>(weight)];
}

const Font::Glyph& Font::GlyphOf(char32_t code) {
    Advance(code);
    return glyphs.find(code)->second;
}

Font::Glyph Font::FindGlyph(char32_t code) {
    const auto serves = [code](const FallbackTypeface& fallback) {
        return std::ranges::any_of(fallback.ranges,
                                   [code](CodeRange range) { return code >= range.first && code <= range.last; });
    };
    Glyph glyph;
    if (!typefaces.front()->Has(code)) {
        glyph.isMissing = true;
        for (std::size_t index = 0; index < std::size(kFallbacks) && glyph.isMissing; ++index) {
            Typeface* fallback = serves(kFallbacks[index]) ? Fallback(index) : nullptr;
            if (fallback && fallback->Has(code)) glyph = {.typeface = static_cast<std::uint8_t>(index + 1)};
        }
    }
    int advance = 0;
    TTF_GlyphMetrics32(typefaces[glyph.typeface]->measuring.font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    glyph.advance = static_cast<float>(advance) / kMeasuringSize;
    return glyph;
}

Font::Typeface& Font::Serving(char32_t code) {
    return *typefaces[GlyphOf(code).typeface];
}

Font::Typeface* Font::Fallback(std::size_t index) {
    const std::size_t at = index + 1;
    if (!tried[at]) {
        tried[at] = true;
        const FallbackTypeface& fallback = kFallbacks[index];
        typefaces[at] = Typeface::OpenFallback(fallback.files[static_cast<int>(weight)], fallback.package);
    }
    return typefaces[at];
}

// The one that every character laid out asks, so it is the one that looks a character up first.
float Font::Advance(char32_t code) {
    const auto [entry, isNew] = glyphs.try_emplace(code);
    if (isNew) entry->second = FindGlyph(code);
    return entry->second.advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // Between two typefaces there is none.
        const std::uint8_t typeface = GlyphOf(left).typeface;
        if (typeface == GlyphOf(right).typeface) {
            TTF_Font* font = typefaces[typeface]->measuring.font;
            entry->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) / kMeasuringSize;
        }
    }
    return entry->second;
}

const char* Font::TypefaceOf(char32_t code) {
    const Glyph& glyph = GlyphOf(code);
    return glyph.isMissing ? nullptr : typefaces[glyph.typeface]->file;
}

int Font::FallbacksLoaded() const {
    return static_cast<int>(
               std::ranges::count_if(typefaces, [](const auto& typeface) { return typeface != nullptr; })) -
           1;
}

// The glyph is drawn once for each phase larger, and averaged down.
GlyphBitmap Font::Rasterize(char32_t code, float pixelSize, int phase) {
    const int factor = PhasesAt(pixelSize);
    Face& drawing = Serving(code).drawing;
    drawing.Resize(std::max(1, static_cast<int>(std::lround(pixelSize * factor))));
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(drawing.font, code, &minX, &maxX, &minY, &maxY, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(drawing.font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line || maxX <= minX || maxY <= minY) return {};

    // SDL_ttf draws a whole line, grown to take in whatever sticks out to the left or above.
    const glm::ivec2 pen(std::max(0, -minX) - phase, std::max(TTF_FontAscent(drawing.font), maxY));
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
