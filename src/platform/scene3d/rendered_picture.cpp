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
        const Rect frame{0, 0, width, std::max(1.0f, std::round(width * size.y / size.x))};
        print.texture = std::make_unique<Texture>(static_cast<int>(frame.w), static_cast<int>(frame.h));
        print.region = SceneRenderer::Render(painter, scene, *print.texture, frame);
    }
    return print.region;
}

}  // namespace torvane
