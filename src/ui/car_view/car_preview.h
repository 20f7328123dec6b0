// The picture of the shared car viewer, which the player can turn by dragging. The screen that shows a car owns one,
// gives it a size, and tells CarView::Instance() what to show.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class SceneView;

// The area over the viewer's picture: a finger on it holds the car still, and a drag turns it.
class CarSwipeRotation : public Widget {
public:
    CarSwipeRotation() { Named("carSwipe").Fill().BlocksTouch(); }

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void CollectTargets(std::vector<TouchTarget>& targets) override { targets.push_back(TargetOfKind("world")); }
};

class CarPreview : public WidgetOf<CarPreview> {
public:
    explicit CarPreview(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

    // Switch it off while a tour has the camera.
    CarSwipeRotation& Swipe() const { return *swipe; }
    SceneView& View() const { return *view; }

private:
    void Awake() override;

    float cornerRadius;
    SceneView* view = nullptr;
    CarSwipeRotation* swipe = nullptr;
};

}  // namespace torvane
