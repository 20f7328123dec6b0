#include "platform/scene3d/rendered_picture.h"

#include <cmath>

#include "platform/scene3d/camera.h"
#include "platform/scene3d/scene_renderer.h"

namespace torvane {
namespace {

constexpr float kNarrowest = 64;
constexpr float kWidest = 2048;

}  // namespace

RenderedPicture::RenderedPicture(Camera& camera) : scene(camera), size(camera.viewport.Size()) {}

TextureRegion RenderedPicture::Realize(Painter& painter, Vec2 pixelSize) {
    // Widths double, so that a card that pops in costs a few prints at most, and none is shrunk by more than half.
    const float wanted = std::clamp(std::max(pixelSize.x, pixelSize.y * size.x / size.y), kNarrowest, kWidest);
    const float width = std::exp2(std::ceil(std::log2(wanted)));
    Print& print = prints[static_cast<int>(width)];
    if (!print.texture) {
        const Rect frame(0, 0, width, std::max(1.0f, std::round(width * size.y / size.x)));
        const glm::ivec2 storage = StorageSizeFor(glm::ivec2(frame.Size()));
        print.texture = std::make_unique<Texture>(storage.x, storage.y);
        print.region = SceneRenderer::Render(painter, scene, *print.texture, frame);
        // The frame lies at the top left; GL counts rows from the bottom.
        print.region.uv = {0, 1, frame.w / storage.x, -frame.h / storage.y};
    }
    return print.region;
}

}  // namespace torvane
