#include "ui/car_view/car_preview.h"

#include "platform/kit/theme.h"
#include "platform/scene3d/scene_view.h"
#include "platform/widgets/canvas.h"
#include "ui/car_view/car_view.h"

namespace torvane {

void CarSwipeRotation::OnPointerDown(const Pointer& /*pointer*/) {
    CarView::Instance().StopCarRotationAnimation();
}

void CarSwipeRotation::OnPointerUp(const Pointer& /*pointer*/) {
    CarView::Instance().StartCarRotationAnimation();
}

void CarSwipeRotation::OnDrag(const Pointer& pointer) {
    // By the finger's travel on the glass, so that a swipe turns the car as far on every screen.
    constexpr float kDegreesPerPixel = 0.4f;
    const float pixels = pointer.delta.x * GetCanvas().PixelsPerUnit();
    CarView::Instance().ApplyRotation(pixels, -kDegreesPerPixel * pixels);
}

void CarPreview::Awake() {
    view = &Add<SceneView>(&CarView::Instance().ViewCamera()).Fill().Background(theme::kSky, cornerRadius);
    view->BlocksTouch(false);
    swipe = &Add<CarSwipeRotation>();
}

}  // namespace torvane
