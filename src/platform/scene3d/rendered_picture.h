// A photograph of what a camera sees, shared like any picture. It notes the scene at once and draws it only when it is
// shown, at the size that it is shown at; the prints go with the painter's other large rasters when out of use, and are
// drawn again when needed.
#pragma once

#include "platform/graphics/picture.h"
#include "platform/scene3d/render_list.h"

namespace torvane {

class RenderedPicture : public Picture {
public:
    // Its natural size is that of the camera's viewport.
    explicit RenderedPicture(Camera& camera);

    Vec2 Size() const override { return size; }
    TextureRegion Realize(Painter& painter, Vec2 pixelSize) override;
    const RenderList& Scene() const { return scene; }

private:
    const std::uint32_t id = NewPictureId();
    RenderList scene;
    Vec2 size;
};

}  // namespace torvane
