/*
 * Ties a widget on the canvas to a camera and its world. ViewCamera gives the camera this widget's
 * rectangle as its viewport, and drawing, picking and projecting go through it first, so that
 * canvas points and screen points agree. Draw narrows the clip by the covers before the feed
 * draws. Touches go from canvas to collider through ColliderAt; CollectTargets goes the other way,
 * from collider to canvas, and checks its points with ColliderAt.
 */
#include "platform/scene3d/scene_view.h"

#include "platform/graphics/painter.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/collider.h"
#include "platform/scene3d/world3d.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

// Places to try on a collider's box, as fractions of it, for when its middle is covered.
constexpr std::array<Vec3, 6> kSpots{{{0.5f, 0.5f, 0.5f},
                                      {0.5f, 0.95f, 0.5f},
                                      {0.15f, 0.5f, 0.15f},
                                      {0.85f, 0.5f, 0.15f},
                                      {0.15f, 0.5f, 0.85f},
                                      {0.85f, 0.5f, 0.85f}}};

std::optional<Vec2> OnScreen(const Camera& camera, const Collider& collider, Vec3 fraction) {
    return camera.WorldToScreen(collider.ToWorld(glm::mix(collider.box.min, collider.box.max, fraction)));
}

// The bits of `corner` pick the low or high end of x, y and z: 5 gives (1, 0, 1). A corner without
// a screen point counts as `inside`, so it adds nothing; if all eight lack one, the size is zero.
Vec2 SizeOnScreen(const Camera& camera, const Collider& collider, Vec2 inside) {
    Vec2 low = inside, high = inside;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 point = OnScreen(camera, collider, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)).value_or(inside);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return high - low;
}

}  // namespace

SceneView::SceneView(Camera* camera) : camera(camera) {
    BlocksTouch();
}

SceneView::~SceneView() = default;

void SceneView::Awake() {
    // Heard from the canvas, because some colliders take taps that land on the interface above the view.
    GetCanvas().pointerPressed.Subscribe(
        *this, [this](const Pointer& pointer) { pressedCollider = ColliderAt(pointer.position); });
    GetCanvas().pointerReleased.Subscribe(*this, [this](const Pointer& pointer) {
        const Handle<Collider> collider = std::exchange(pressedCollider, {});
        // The test for null comes first: a press and a release that both miss would otherwise
        // compare equal. The press is forgotten by now, whether or not this becomes a tap.
        if (collider && collider == ColliderAt(pointer.position)) collider->tapped.Raise();
    });
}

void SceneView::SetCamera(Camera* value) {
    camera = value;
}

// Two views that share a camera overwrite each other's viewport, so ask here right before using
// it.
Camera* SceneView::ViewCamera() {
    if (camera) camera->viewport = CanvasRect();
    return camera.Get();
}

void SceneView::Draw(Painter& painter) {
    const Rect clip = painter.state.clip;
    Rect hidden;
    if (const std::optional<Transform2D> canvasToPixels = CanvasToPixels(painter); canvasToPixels && !covers.empty()) {
        // Hidden works on the clip already cut here, so it measures only what is still shown.
        painter.state.clip = Uncovered(painter.state.clip, *canvasToPixels);
        hidden = Hidden(painter.state.clip, *canvasToPixels);
    }
    feed.Draw(painter, ViewCamera(), LocalRect(), CornerRadius(), hidden);
    painter.state.clip = clip;
}

std::optional<Transform2D> SceneView::CanvasToPixels(const Painter& painter) const {
    const std::optional<Transform2D> canvasToLocal = LocalToCanvas().Inverse();
    if (!canvasToLocal) return std::nullopt;
    return painter.state.transform * *canvasToLocal;
}

Rect SceneView::Hidden(const Rect& shown, const Transform2D& canvasToPixels) const {
    Rect hidden;
    for (const Handle<Widget>& cover : covers) {
        if (!cover) continue;
        // A pixel less on each side, for the soft edges of the cover.
        const Rect part =
            canvasToPixels.Apply(cover->OpaqueCanvasRect(Widget::Across::TopToBottom)).Inset(1).Intersection(shown);
        if (!part.IsEmpty() && part.w * part.h > hidden.w * hidden.h) hidden = part;
    }
    return hidden;
}

// Repeats until no cover cuts, since one cut can bring another cover to the edge. With a clip from
// 0 to 800 and covers at 300 to 600 and 500 to 800, in that order, the first pass moves the bottom
// to 500 and the second to 300.
Rect SceneView::Uncovered(const Rect& clip, const Transform2D& canvasToPixels) const {
    Vec2 top = clip.Min(), bottom = clip.Max();
    // Each cut moves an edge past a cover's far side, so this ends.
    for (bool cut = true; cut && top.y < bottom.y;) {
        cut = false;
        for (const Handle<Widget>& cover : covers) {
            if (!cover) continue;
            const Rect hidden = canvasToPixels.Apply(cover->OpaqueCanvasRect());
            // Only a cover that spans the clip's whole width may cut, because the result has to
            // stay one rectangle.
            if (hidden.IsEmpty() || hidden.x > top.x || hidden.Max().x < bottom.x) continue;
            if (hidden.y < bottom.y && hidden.Max().y >= bottom.y) {
                bottom.y = hidden.y;
                cut = true;
            } else if (hidden.y <= top.y && hidden.Max().y > top.y) {
                top.y = hidden.Max().y;
                cut = true;
            }
        }
    }
    // Must come before the growing below, which would turn a wholly covered view into a visible
    // strip.
    if (top.y >= bottom.y) return {};
    // A pixel more on each side, for the soft edges of the covers.
    return Rect::Between(top - Vec2(0, 1), bottom + Vec2(0, 1)).Intersection(clip);
}

bool SceneView::OnPinch(float factor) {
    pinched.Raise(factor);
    return pinched.HasSubscribers();
}

// Takes the first collider in the order of Pick. Where another widget lies on top, colliders
// without `throughInterface` are passed over, and one further down the list can still be reached.
Collider* SceneView::ColliderAt(Vec2 canvasPoint) {
    if (!AcceptsInput() || !ViewCamera() || !camera->IsActiveInHierarchy()) return nullptr;
    if (!camera->viewport.Contains(canvasPoint)) return nullptr;
    const bool covered = GetCanvas().WidgetAt(canvasPoint) != this;
    for (Collider* collider : camera->Pick(canvasPoint)) {
        if (!covered || collider->throughInterface) return collider;
    }
    return nullptr;
}

void SceneView::CollectTargets(std::vector<TouchTarget>& targets) {
    if (!Name().empty()) targets.push_back(TargetOfKind("world"));
    World3D* world = ViewCamera() ? camera->FindAbove<World3D>() : nullptr;
    if (!world) return;
    for (Collider* collider : world->FindAll<Collider>()) {
        if (!collider->IsActiveInHierarchy()) continue;
        // At most one target for each collider, at the first spot where a touch would really reach
        // it. For a box 2 high, the second spot lies at 1.9, near its top. If all six fail, the
        // collider is left out.
        for (const Vec3 spot : kSpots) {
            const std::optional<Vec2> point = OnScreen(*camera, *collider, spot);
            // Picking walks the whole world, so what is plainly covered is ruled out first.
            if (!point || (!collider->throughInterface && GetCanvas().WidgetAt(*point) != this)) continue;
            if (ColliderAt(*point) != collider) continue;
            targets.push_back({collider->Name(),
                               {},
                               "world",
                               *point,
                               SizeOnScreen(*camera, *collider, *point),
                               collider->throughInterface});
            break;
        }
    }
}

}  // namespace torvane
