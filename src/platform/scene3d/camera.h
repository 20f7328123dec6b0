// Looks along its +z at the World3D that it is in. Its parent owns it; a SceneView or a RenderedPicture shows what it
// sees.
#pragma once

#include <optional>

#include "platform/scene3d/node3d.h"
#include "platform/scene3d/ray.h"

namespace torvane {

class Collider;

class Camera : public Node3D {
public:
    using Node3D::Node3D;

    Mat4 ViewProjection() const;

    // Screen points are in the units of `viewport`. Nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 worldPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;
    // The active colliders under a screen point that are on the camera's layers, nearest first.
    std::vector<Collider*> Pick(Vec2 screenPoint);

    Tween TweenFieldOfView(float degrees, float seconds);

    // How many times `orthographicSize`, or the tangent of half the field of view, the picture is high.
    float HeightScale() const;

    bool orthographic = false;
    // Half the height of an orthographic picture, in metres.
    float orthographicSize = 5;
    // From the top to the bottom of a perspective picture, in degrees.
    float fieldOfView = 40;
    float nearClip = 0.3f;
    float farClip = 1000;
    // Slides the picture by this share of its size, y down: for a subject that must stay clear of a panel.
    Vec2 lensShift{0};
    // On a viewport narrower than this, width over height, the picture keeps this much width and shows more above and
    // below instead. 0 keeps the height on every shape.
    float narrowestAspect = 0;
    LayerMask cullingMask = kAllLayers;
    Color background = Color::Clear();
    // Where the picture is on the canvas. The SceneView that shows the camera keeps it up to date.
    Rect viewport{0, 0, 1080, 1920};
};

}  // namespace torvane
