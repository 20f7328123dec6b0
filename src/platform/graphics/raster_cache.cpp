#include "platform/graphics/raster_cache.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "platform/graphics/triangle_batch.h"

namespace torvane {
namespace {

// Enough for the text and small drawings of several screens, at 8 MB, and off powers of two for the reason in
// texture.h.
constexpr glm::ivec2 kAtlasSize{2040, 1020};
// GL takes milliseconds to clear a full one, which the first frame need not wait for. It grows in the next.
constexpr glm::ivec2 kFirstAtlasSize = kAtlasSize / 2;
// A large phone's screen can show more than that holds, and the atlas would then be emptied and filled again in every
// frame. One that fills up again this soon after it was emptied cannot hold what is in sight, and grows once more, to
// 16 MB. Screens that come one after another fill it more slowly, and only empty it now and then.
constexpr glm::ivec2 kLargestAtlasSize{2040, 2040};
constexpr std::int64_t kFramesBetweenResets = 4;
constexpr int kLongestAtlasEntry = 254;
constexpr int kShelfStep = 8;
// Large rasters that were not drawn in the last frame are kept up to about ten car cards' worth, for a screen that
// comes back; the least recently drawn go first.
constexpr float kUnseenPixelBudget = 2.5e5f;

}  // namespace

std::size_t RasterCache::Hash::operator()(const RasterKey& key) const {
    std::size_t hash = static_cast<std::size_t>(key.kind);
    for (const std::size_t part : {key.subject, key.variant, static_cast<std::uint32_t>(key.size)}) {
        hash = hash * 1'000'003 + part;
    }
    return hash;
}

RasterCache::RasterCache(TriangleBatch& batch) : batch(batch), atlas(kFirstAtlasSize.x, kFirstAtlasSize.y) {
    ResetAtlas();
}

void RasterCache::BeginFrame(bool still) {
    std::erase_if(streaks, [this](const auto& entry) { return entry.second.lastFrame < frame; });
    DropUnseenLargeRasters();
    ++frame;
    isStill = still;
    if (frame > 1) GrowAtlas(kAtlasSize);
}

void RasterCache::DropUnseenLargeRasters() {
    std::vector<decltype(large)::iterator> unseen;
    float unseenPixels = 0;
    for (auto entry = large.begin(); entry != large.end(); ++entry) {
        if (entry->second.lastFrame >= frame) continue;
        unseen.push_back(entry);
        unseenPixels += entry->second.raster.size.x * entry->second.raster.size.y;
    }
    if (unseenPixels <= kUnseenPixelBudget) return;
    std::ranges::sort(unseen, {}, [](const auto& entry) { return entry->second.lastFrame; });
    for (const auto& entry : unseen) {
        if (unseenPixels <= kUnseenPixelBudget) break;
        unseenPixels -= entry->second.raster.size.x * entry->second.raster.size.y;
        large.erase(entry);
    }
}

void RasterCache::GrowAtlas(glm::ivec2 size) {
    if (atlas.Width() >= size.x && atlas.Height() >= size.y) return;
    batch.Flush();
    const Vec2 shrink = Vec2(atlas.Width(), atlas.Height()) / Vec2(size);
    for (auto& [key, raster] : small) {
        raster.region.uv = Rect::Between(raster.region.uv.Min() * shrink, raster.region.uv.Max() * shrink);
    }
    atlas.Grow(size.x, size.y);
    batch.RestoreGl();
}

const Raster* RasterCache::Find(const RasterKey& key) {
    if (const auto found = small.find(key); found != small.end()) return &found->second;
    const auto found = large.find(key);
    if (found == large.end()) return nullptr;
    found->second.lastFrame = frame;
    return &found->second.raster;
}

const Raster& RasterCache::Add(const RasterKey& key, const Bitmap& bitmap, Vec2 offset) {
    const Vec2 size(bitmap.width, bitmap.height);
    if (bitmap.IsEmpty()) return small[key] = {};
    if (std::max(bitmap.width, bitmap.height) > kLongestAtlasEntry) {
        const glm::ivec2 storage = StorageSizeFor({bitmap.width, bitmap.height});
        auto texture = std::make_unique<Texture>(storage.x, storage.y);
        texture->Write(0, 0, bitmap.width, bitmap.height, bitmap.pixels.data());
        // The spare texels stay clear, for filtering at the edges.
        const std::vector<Pixel> clear(std::max(storage.x, storage.y), Pixel(0));
        if (storage.x > bitmap.width) texture->Write(bitmap.width, 0, 1, storage.y, clear.data());
        if (storage.y > bitmap.height) texture->Write(0, bitmap.height, storage.x, 1, clear.data());
        const Raster raster{{texture.get(), {0, 0, size.x / storage.x, size.y / storage.y}}, size, offset};
        return (large[key] = {raster, std::move(texture), frame}).raster;
    }

    // A clear border keeps the neighbours from showing when it is stretched.
    Bitmap framed(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &framed.At(1, y + 1));
    const glm::ivec2 place = Allocate({framed.width, framed.height});
    // Nothing drawn so far can show a free place, so what waits to be drawn need not be drawn first.
    atlas.WriteUnused(place.x, place.y, framed.width, framed.height, framed.pixels.data());
    const Vec2 corner = Vec2(place + 1);
    const Vec2 whole(atlas.Width(), atlas.Height());
    return small[key] = {{&atlas, Rect::Between(corner / whole, (corner + size) / whole)}, size, offset};
}

const Raster& RasterCache::Adopt(const RasterKey& key, std::unique_ptr<Texture> texture, const TextureRegion& region,
                                 Vec2 size) {
    const Raster raster{{.texture = texture.get(), .uv = region.uv, .rough = region.rough}, size};
    return (large[key] = {raster, std::move(texture), frame}).raster;
}

bool RasterCache::HasSettled(const RasterKey& key, int frames) {
    Streak& streak = streaks.try_emplace(key, Streak{isStill ? frame - frames : frame, frame}).first->second;
    streak.lastFrame = frame;
    return isStill || frame - streak.firstFrame >= frames;
}

int RasterCache::Coarse(int size) {
    int coarse = 32;
    while (coarse < size) coarse += static_cast<int>(std::bit_floor(static_cast<unsigned>(coarse))) / 2;
    return coarse;
}

Vec2 RasterCache::WhiteUv() {
    // The middle of the white square in a grown atlas, and still inside it in the first one and the largest.
    return Vec2(kShelfStep / 2.0f) / Vec2(kAtlasSize);
}

void RasterCache::ResetAtlas() {
    batch.Flush();
    small.clear();
    shelves.clear();
    // Twice as tall as wide, for the largest atlas.
    const std::vector<Pixel> white(2 * kShelfStep * kShelfStep, Pixel(255));
    atlas.Write(0, 0, kShelfStep, 2 * kShelfStep, white.data());
    shelvesBottom = 2 * kShelfStep;
}

glm::ivec2 RasterCache::Allocate(glm::ivec2 size) {
    const int step = size.y > 64 ? 4 * kShelfStep : kShelfStep;
    const int height = (size.y + step - 1) / step * step;
    const auto shelf = shelves.find(height);
    if (shelf == shelves.end() || shelf->second.x + size.x > atlas.Width()) {
        if (shelvesBottom + height > atlas.Height()) {
            GrowAtlas(frame - lastReset < kFramesBetweenResets ? kLargestAtlasSize : kAtlasSize);
        }
        if (shelvesBottom + height > atlas.Height()) {
            ResetAtlas();
            lastReset = frame;
        }
        shelves[height] = {0, shelvesBottom};
        shelvesBottom += height;
    }
    glm::ivec2& next = shelves[height];
    return std::exchange(next, next + glm::ivec2(size.x, 0));
}

}  // namespace torvane
