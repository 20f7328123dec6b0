// The live picture of a camera, drawn anew for every frame at the size that it has in the window. A SceneView owns it.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/scene3d/still_layer.h"

namespace torvane {

class Camera;
class Painter;

class CameraFeed {
public:
    // Without an active camera the last picture stays, so that a screen can fade out after its scene is cleared. The
    // picture is drawn everywhere in the painter's clip but in `hidden`, pixels that something opaque covers.
    void Draw(Painter& painter, Camera* camera, const Rect& rect, float cornerRadius = 0, const Rect& hidden = {});
    // Gives up the picture and its memory, for a view that is no longer shown.
    void Release();

private:
    // The camera's picture, drawn again only where it changed.
    std::unique_ptr<Texture> texture;
    StillLayer still;
    TextureRegion picture;
    // The share of the whole rectangle that the picture covers: what is clipped away is not rendered.
    Rect share;
};

}  // namespace torvane
