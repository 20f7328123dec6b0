/*
 * Builds the captain from two meshes, so that the arm can turn at the shoulder while the body
 * stays still. Idle and Wave both go through SwingArm and share its one tween.
 */
#include "map/harbour/captain.h"

#include "platform/scene3d/mesh_node.h"
#include "ui/car_models/figures.h"

namespace torvane {

void Captain::Awake() {
    // Larger than life, to be seen from the map's height.
    scale = Vec3(2);
    const CaptainMeshes meshes = BuildCaptain();
    Add<MeshNode>(meshes.body);
    arm = &Add<MeshNode>(meshes.arm, meshes.shoulder);
    Idle();
}

void Captain::SwingArm(float fromDegrees, float toDegrees, float seconds) {
    // The last swing loops forever, so unless it is killed two tweens would turn the same arm.
    swing.Kill();
    swing = TweenValue(*this, fromDegrees, toDegrees, seconds,
                       [this](float roll) {
                           arm->SetEuler({0, 0, roll});
                       })
                .Eased(Ease::InOutSine)
                .Loops(kForever, LoopType::Yoyo);
}

}  // namespace torvane
