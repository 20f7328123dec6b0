#include "ui/car_view/car_preview.h"

#include "platform/kit/theme.h"
#include "platform/scene3d/scene_view.h"
#include "ui/car_view/car_view.h"

namespace torvane {

void CarSwipeRotation::OnPointerDown(const Pointer& /*pointer*/) {
    CarView::Instance().StopCarRotationAnimation();
}

void CarSwipeRotation::OnPointerUp(const Pointer& /*pointer*/) {
    CarView::Instance().StartCarRotationAnimation();
}

void CarSwipeRotation::OnDrag(const Pointer& pointer) {
    constexpr float kDegreesPerUnit = 0.4f;
    CarView::Instance().ApplyRotation(pointer.delta.x, -kDegreesPerUnit * pointer.delta.x);
}

void CarPreview::Awake() {
    view = &Add<SceneView>(&CarView::Instance().ViewCamera()).Fill().Background(theme::kSky, cornerRadius);
    view->BlocksTouch(false);
    swipe = &Add<CarSwipeRotation>();
}

}  // namespace torvane
