#include "platform/scene3d/camera_feed.h"

#include "platform/graphics/painter.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/scene_renderer.h"

namespace torvane {

void CameraFeed::Draw(Painter& painter, Camera* camera, const Rect& rect, float cornerRadius, const Rect& hidden) {
    const Rect exact = painter.state.transform.Apply(rect);
    const Rect whole = Rect::Between(glm::round(exact.Min()), glm::round(exact.Min()) + glm::round(exact.Size()));
    const Rect clip = Rect::Between(glm::floor(painter.state.clip.Min()), glm::ceil(painter.state.clip.Max()));
    const Rect shown = whole.Intersection(Rect::Between(Vec2(0), painter.PixelSize())).Intersection(clip);
    if (shown.IsEmpty() || painter.state.alpha <= 0) return;

    if (camera && camera->IsActiveInHierarchy()) {
        const glm::ivec2 size(shown.Size()), storage = StorageSizeFor(size);
        if (!texture || glm::ivec2(texture->Width(), texture->Height()) != storage) {
            texture = std::make_unique<Texture>(storage.x, storage.y);
        }
        share = Rect::Between((shown.Min() - whole.Min()) / whole.Size(), (shown.Max() - whole.Min()) / whole.Size());
        // The texture tells which of its texels changed, so that the window smooths the picture and draws what lies
        // on it again only there.
        SceneRenderer::Render(painter, RenderList(*camera, share), *texture, whole.Moved(-shown.Min()),
                              SceneRenderer::Use::Live, &still);
        // What is shown lies at the top left; GL counts rows from the bottom.
        const Rect uv{0, 1, float(size.x) / storage.x, -float(size.y) / storage.y};
        picture = {.texture = texture.get(), .uv = uv, .rough = true, .opaque = camera->background.a >= 1};
    }
    const Rect placed = Rect::Between(rect.Min() + share.Min() * rect.Size(), rect.Min() + share.Max() * rect.Size());
    if (hidden.IsEmpty()) return painter.DrawTexture(picture, placed, Color::White(), cornerRadius);
    // Smoothing a picture costs far more than drawing what covers it, so what is hidden is not drawn at all.
    const Rect wholeClip = painter.state.clip;
    for (const Rect& part : wholeClip.Without(hidden)) {
        painter.state.clip = part;
        painter.DrawTexture(picture, placed, Color::White(), cornerRadius);
    }
    painter.state.clip = wholeClip;
}

void CameraFeed::Release() {
    texture.reset();
    still.Release();
    picture = {};
}

}  // namespace torvane
