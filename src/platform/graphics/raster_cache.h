// Keeps glyphs, drawings, corners and rendered pictures in GL memory at the sizes they are shown at. Small ones share
// an atlas, which starts afresh when it is full; large ones have textures, of which those out of sight go when there
// are more than a few. The painter owns it.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/texture.h"

namespace torvane {

class TriangleBatch;

struct RasterKey {
    enum class Kind : std::uint32_t { Glyph, Corner, Drawing, Photo, Render };

    Kind kind;
    // What these mean is up to the kind.
    std::uint32_t subject = 0, variant = 0;
    int size = 0;

    bool operator==(const RasterKey&) const = default;
};

struct Raster {
    TextureRegion region;
    Vec2 size{0}, offset{0};
};

class RasterCache {
public:
    // The batch is flushed before any pixels that it may refer to are given up.
    explicit RasterCache(TriangleBatch& batch);

    // In a `still` frame nothing counts as moving.
    void BeginFrame(bool still);

    // What these two return is good until the next Add.
    const Raster* Find(const RasterKey& key);
    const Raster& Add(const RasterKey& key, const Bitmap& bitmap, Vec2 offset = Vec2(0));
    // Keeps a texture that was drawn elsewhere, of which `region` shows `size` pixels, and lets it go like a large
    // raster.
    const Raster& Adopt(const RasterKey& key, std::unique_ptr<Texture> texture, const TextureRegion& region, Vec2 size);

    // Whether this very size has been asked for in each of the last `frames` frames. Sizes that an animation only
    // passes through are not worth rasterising; Coarse gives one of a few to stretch instead.
    bool HasSettled(const RasterKey& key, int frames);
    static int Coarse(int size);

    const Texture& Atlas() const { return atlas; }
    // A place in the atlas that is solid white.
    static Vec2 WhiteUv();

private:
    struct Hash {
        std::size_t operator()(const RasterKey& key) const;
    };
    struct LargeRaster {
        Raster raster;
        std::unique_ptr<Texture> texture;
        std::int64_t lastFrame = 0;
    };
    struct Streak {
        std::int64_t firstFrame, lastFrame;
    };

    void DropUnseenLargeRasters();
    void ResetAtlas();
    void GrowAtlas(glm::ivec2 size);
    glm::ivec2 Allocate(glm::ivec2 size);

    TriangleBatch& batch;
    Texture atlas;
    // For each height of shelf, the next free place on the one being filled.
    std::map<int, glm::ivec2> shelves;
    int shelvesBottom = 0;
    // When the atlas was last emptied because it was full.
    std::int64_t lastReset = std::numeric_limits<std::int64_t>::min() / 2;
    std::unordered_map<RasterKey, Raster, Hash> small;
    std::unordered_map<RasterKey, LargeRaster, Hash> large;
    std::unordered_map<RasterKey, Streak, Hash> streaks;
    std::int64_t frame = 0;
    bool isStill = false;
};

}  // namespace torvane
