// Shows what a camera sees, and passes the finger on: taps go to the colliders in its world, everything else to the
// events here. Its parent widget owns it; it has no size of its own.
#pragma once

#include "platform/scene3d/camera_feed.h"
#include "platform/widgets/widget.h"

namespace torvane {

class Camera;
class Collider;

class SceneView : public WidgetOf<SceneView> {
public:
    explicit SceneView(Camera* camera = nullptr);
    ~SceneView() override;

    void SetCamera(Camera* value);
    // A widget drawn over the view. Wherever its background is wholly opaque across the view's width and shuts off its
    // top or bottom, alone or with other covers, the view is neither rendered nor drawn; elsewhere, what its background
    // surely hides is not drawn.
    void CoveredBy(Widget& cover) { covers.emplace_back(cover); }
    // Its viewport is up to date when this returns. Null when there is none.
    Camera* ViewCamera();

    // For a press that began on the view itself. Every press is followed by a release.
    Event<const Pointer&> pressed, dragged, released;
    // Above 1 zooms in.
    Event<float> pinched;

protected:
    // A window's view is out of sight once the window has gone; its picture is drawn anew when it comes back.
    void OnDisable() override { feed.Release(); }

private:
    void Awake() override;
    void Update() override { ViewCamera(); }
    void Draw(Painter& painter) override;

    void OnPointerDown(const Pointer& pointer) override { pressed.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { released.Raise(pointer); }
    bool TakesDrag(Vec2 /*direction*/) const override { return dragged.HasSubscribers(); }
    void OnDrag(const Pointer& pointer) override { dragged.Raise(pointer); }
    bool OnPinch(float factor) override;
    void CollectTargets(std::vector<TouchTarget>& targets) override;

    // The collider that a touch there reaches, if any.
    Collider* ColliderAt(Vec2 canvasPoint);
    // From the canvas to the painter's pixels. Nothing when the view is squashed flat.
    std::optional<Transform2D> CanvasToPixels(const Painter& painter) const;
    // The part of the painter's clip, in pixels, that no cover hides by shutting off the view's top or bottom.
    Rect Uncovered(const Rect& clip, const Transform2D& canvasToPixels) const;
    // The largest part of what is shown that a cover hides all the same, such as the middle of the rows beside the
    // rounded corners of a sheet: the picture is drawn only around it.
    Rect Hidden(const Rect& shown, const Transform2D& canvasToPixels) const;

    Handle<Camera> camera;
    CameraFeed feed;
    Handle<Collider> pressedCollider;
    std::vector<Handle<Widget>> covers;
};

}  // namespace torvane
