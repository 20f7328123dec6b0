#include "platform/scene3d/rendered_picture.h"

#include <cmath>

#include "platform/graphics/painter.h"
#include "platform/graphics/raster_cache.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/scene_renderer.h"

namespace torvane {
namespace {

constexpr float kNarrowest = 64;
constexpr float kWidest = 2048;
// A print that keeps its size is made to it, give or take this many pixels.
constexpr float kWidthStep = 16;
constexpr int kFramesToSettle = 3;

}  // namespace

RenderedPicture::RenderedPicture(Camera& camera) : scene(camera), size(camera.viewport.Size()) {}

TextureRegion RenderedPicture::Realize(Painter& painter, Vec2 pixelSize) {
    RasterCache& rasters = painter.Rasters();
    const float wanted = std::clamp(std::max(pixelSize.x, pixelSize.y * size.x / size.y), kNarrowest, kWidest);
    RasterKey key{RasterKey::Kind::Render, id, 0, static_cast<int>(std::ceil(wanted / kWidthStep) * kWidthStep)};
    const Raster* print = rasters.Find(key);
    // Widths that a card only passes through as it pops in double, so that it costs a few prints at most, and none
    // is shrunk by more than half.
    if (!print && !rasters.HasSettled(key, kFramesToSettle)) {
        key.size = static_cast<int>(std::exp2(std::ceil(std::log2(wanted))));
        print = rasters.Find(key);
    }
    if (print) return print->region;

    const Rect frame{0, 0, static_cast<float>(key.size), std::max(1.0f, std::round(key.size * size.y / size.x))};
    const glm::ivec2 storage = StorageSizeFor(glm::ivec2(frame.Size()));
    const Texture rough(storage.x, storage.y);
    SceneRenderer::Render(painter, scene, rough, frame, SceneRenderer::Use::Print);
    // A print is drawn in frame after frame, and the edges of its rough picture are smoothed once, here, rather than
    // each time: where it is laid exactly on the pixels, that gives the same pixels.
    auto smoothed = std::make_unique<Texture>(storage.x, storage.y);
    const glm::ivec4 whole(0, 0, storage);
    painter.Smooth(rough, *smoothed, std::span(&whole, 1));
    // The frame lies at the top left; GL counts rows from the bottom.
    const TextureRegion region{
        .texture = smoothed.get(),
        .uv = {0, 1, frame.w / static_cast<float>(storage.x), -frame.h / static_cast<float>(storage.y)}};
    return rasters.Adopt(key, std::move(smoothed), region, frame.Size()).region;
}

}  // namespace torvane
