/*
 * Keeps drawings, photos and text plates behind one interface that makes pixels only when they are
 * needed. Realize builds a key from the picture's id and a size, looks it up in the painter's
 * RasterCache and adds a bitmap on a miss. Drawings are rasterised from their SVG text, at a
 * coarse size until the wanted one has settled, and Foresee can start a large one on another
 * thread beforehand. Photos hold a bitmap that is only ever shrunk. Art loads drawings by name and
 * remembers them.
 */
#include "platform/graphics/picture.h"

#include <charconv>
#include <future>
#include <map>
#include <optional>

#include "platform/graphics/font.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/raster_cache.h"
#include "platform/graphics/text_content.h"
#include "platform/graphics/utf8.h"
#include "platform/runtime/assets.h"
#include "platform/runtime/log.h"
#include "platform/runtime/registry.h"

namespace torvane {
namespace {

constexpr int kLongestDrawingSide = 2048;
constexpr int kLongestPhotoSide = 512;
// Smaller drawings take well under a millisecond, less than handing them over would.
constexpr int kSmallestForeseenSide = 256;

// An attribute of the root element; 0 when it is missing.
float SvgLength(std::string_view svg, std::string_view name) {
    // Without a root element this is an empty view, where substr(npos) would throw.
    const std::string_view fromRoot = svg.substr(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = fromRoot.substr(0, fromRoot.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    const std::size_t at = root.find(opening);
    float length = 0;
    if (at != std::string_view::npos)
        std::from_chars(root.data() + at + opening.size(), root.data() + root.size(), length);
    return length;
}

class Drawing : public Picture {
public:
    // Both sides must be above 0, since KeyFor and Realize divide by them; LoadDrawing checks
    // that.
    Drawing(std::string svg, Vec2 size) : svg(std::move(svg)), size(size) {}

    Vec2 Size() const override { return size; }

    TextureRegion Realize(Painter& painter, Vec2 pixelSize) override {
        RasterCache& rasters = painter.Rasters();
        RasterKey key = KeyFor(pixelSize);
        // The key's size is the width in pixels. A new width has to hold for 2 + width / 24
        // frames, 12 for a width of 240, and a coarse raster stands in until then.
        const Raster* raster = rasters.Find(key);
        // The larger it is, the more a needless raster costs.
        if (!raster && !rasters.HasSettled(key, 2 + key.size / 24)) {
            key.size = RasterCache::Coarse(key.size);
            raster = rasters.Find(key);
        }
        if (!raster) {
            std::optional<Bitmap> foreseenBitmap = TakeForeseen(key.size);
            raster = &rasters.Add(key, foreseenBitmap ? std::move(*foreseenBitmap) : RasterizeSvg(svg, key.size));
        }
        if (!raster->region.texture) return {};

        // The bitmap's size was rounded up.
        const Vec2 drawn = glm::max(glm::round(size * (key.size / size.x)), 1.0f);
        TextureRegion region = raster->region;
        region.uv =
            Rect::Between(region.uv.Min(), region.uv.Min() + region.uv.Size() * glm::min(drawn / raster->size, 1.0f));
        return region;
    }

    // A size seen for the first time is drawn coarse, as in Realize.
    void Foresee(Vec2 pixelSize, RasterCache* rasters) override {
        RasterKey key = KeyFor(pixelSize);
        // One raster is prepared at a time, and none that the cache already has.
        if (foreseen.bitmap.valid() || (rasters && rasters->Find(key))) return;
        key.size = RasterCache::Coarse(key.size);
        if (key.size < kSmallestForeseenSide || (rasters && rasters->Find(key))) return;
        // Rasterising touches nothing but its own arguments, so the outcome is the same as in place.
        foreseen = {key.size, std::async(std::launch::async, RasterizeSvg, std::string_view(svg), key.size)};
    }

private:
    struct Foreseen {
        int size = 0;
        std::future<Bitmap> bitmap;
    };

    RasterKey KeyFor(Vec2 pixelSize) const {
        // Holds the height to the limit as well: a drawing twice as high as wide may be 1,024
        // wide.
        const float widest = kLongestDrawingSide * std::min(1.0f, size.x / size.y);
        // Half a pixel of height is forgiven, so that rounding does not pass for stretching.
        const float wanted = std::max(pixelSize.x, (pixelSize.y - 0.5f) * size.x / size.y);
        return {RasterKey::Kind::Drawing, id, 0, static_cast<int>(std::lround(std::clamp(wanted, 1.0f, widest)))};
    }

    // A foreseen raster of another size is dropped once it is done; waiting for it would stall the frame.
    std::optional<Bitmap> TakeForeseen(int wantedSize) {
        if (!foreseen.bitmap.valid()) return std::nullopt;
        // Waits if it must, since the same work has already begun. The exchange leaves `foreseen`
        // empty for the next Foresee.
        if (foreseen.size == wantedSize) return std::exchange(foreseen, {}).bitmap.get();
        // Only asks, without waiting. The check is needed because a future from std::async blocks
        // when it is dropped unfinished.
        if (foreseen.bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready) foreseen = {};
        return std::nullopt;
    }

    const std::uint32_t id = NewPictureId();
    std::string svg;
    Vec2 size;
    // The future's end waits for the work, which reads `svg`.
    Foreseen foreseen;
};

class Photo : public Picture {
public:
    // Reports the full size but keeps a smaller bitmap. The factor is rounded up: a longest side
    // of 512 gives 1, 513 gives 2, 1,500 gives 3.
    explicit Photo(const Bitmap& full)
        : size(full.width, full.height),
          bitmap(Shrunk(full, (std::max(full.width, full.height) - 1) / kLongestPhotoSide + 1)) {}

    Vec2 Size() const override { return size; }

    TextureRegion Realize(Painter& painter, Vec2 pixelSize) override {
        // The smaller ratio, cut to a whole factor, leaves enough pixels on both sides: 400 by 200
        // drawn at 100 by 60 gives 3.33 and is shrunk by 3. Nearby sizes thus share one raster.
        const float excess = std::min(bitmap.width / pixelSize.x, bitmap.height / pixelSize.y);
        const RasterKey key{RasterKey::Kind::Photo, id, 0, static_cast<int>(std::clamp(excess, 1.0f, 16.0f))};
        const Raster* raster = painter.Rasters().Find(key);
        return (raster ? *raster : painter.Rasters().Add(key, Shrunk(bitmap, key.size))).region;
    }

private:
    const std::uint32_t id = NewPictureId();
    Vec2 size;
    Bitmap bitmap;
};

void DrawOver(Bitmap& target, const Bitmap& source, glm::ivec2 corner) {
    // Both loops cover only the overlap, so the source may stick out on any side.
    for (int y = std::max(0, -corner.y); y < std::min(source.height, target.height - corner.y); ++y) {
        for (int x = std::max(0, -corner.x); x < std::min(source.width, target.width - corner.x); ++x) {
            Pixel& below = target.At(corner.x + x, corner.y + y);
            const Pixel above = source.At(x, y);
            // Expects colours already multiplied by their alpha. The product is taken in ints, as
            // it would overflow a byte: 128 at alpha 128 over 100 gives 128 + 49 = 177.
            below = above + Pixel(glm::ivec4(below) * (255 - above.a) / 255);
        }
    }
}

struct ArtLibrary {
    // std::less<> lets Art search with a string_view without building a string.
    std::map<std::string, Sprite, std::less<>> drawings;
};

Sprite LoadDrawing(std::string_view name) {
    const std::string asset = fmt::format("art/{}.svg", name);
    std::string svg = ReadAsset(asset).value_or("");
    const Vec2 size(SvgLength(svg, "width"), SvgLength(svg, "height"));
    // A missing asset is an empty string with sizes of 0, so it ends in the error below as well.
    if (size.x > 0 && size.y > 0) return std::make_shared<Drawing>(std::move(svg), size);
    LogError("{} {}", asset, svg.empty() ? "is missing" : "has no width and height");
    return nullptr;
}

}  // namespace

std::uint32_t NewPictureId() {
    // Starts at 1 and counts on, so that the rasters of a picture that is gone do not pass for
    // those of a new one. The counter is not guarded against use from several threads.
    static std::uint32_t last = 0;
    return ++last;
}

Sprite Art(std::string_view name) {
    auto& drawings = PerGame<ArtLibrary>().drawings;
    const auto found = drawings.find(name);
    // A failed load is kept as a null Sprite, so it is read and logged once, not in every frame.
    return (found != drawings.end() ? found : drawings.emplace(name, LoadDrawing(name)).first)->second;
}

Sprite DecodePicture(std::string_view bytes) {
    const Bitmap bitmap = DecodeBitmap(bytes);
    return bitmap.IsEmpty() ? nullptr : std::make_shared<Photo>(bitmap);
}

Sprite TextPlate(std::string_view text, Vec2 size, Color ground) {
    // Laid out at a size of one, so that its measures are in ems.
    const TextLayout layout(text, {.size = 1, .weight = FontWeight::Black, .rich = false});
    const float ems = layout.Size().x;
    // Up to 80% of the height, or 92% of the width if that is less: four ems on 200 by 100 give
    // 46, not 80. The lower limit of 1 avoids dividing by 0 for empty text.
    const float letterSize = std::min(size.y * 0.8f, size.x * 0.92f / std::max(ems, 1.0f));

    Bitmap plate(static_cast<int>(size.x), static_cast<int>(size.y));
    std::ranges::fill(plate.pixels, ToPixel(ground));
    Font& font = Font::Of(FontWeight::Black);
    // Where the baseline starts, with the capitals centred both ways. In that example the text is
    // 184 wide and starts at 8.
    const Vec2 corner = (size + Vec2(-ems, Font::kCapHeight) * letterSize) / 2.0f;
    for (const PlacedCharacter& character : layout.GetContent()->characters) {
        const GlyphBitmap glyph = font.Rasterize(character.code, letterSize, 0);
        DrawOver(plate, glyph.bitmap, glm::ivec2(corner + Vec2(character.pen.x * letterSize, 0)) + glyph.offset);
    }
    return std::make_shared<Photo>(plate);
}

}  // namespace torvane
