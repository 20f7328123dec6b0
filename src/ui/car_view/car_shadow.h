// The soft shadow on the ground under a car. The car's place owns it, so that it can serve one model after another.
#pragma once

#include "platform/scene3d/mesh_node.h"

namespace torvane {

class CarModel;

class CarShadow : public MeshNode {
public:
    explicit CarShadow(Vec3 position = Vec3(0), Vec3 eulerDegrees = Vec3(0))
        : MeshNode(nullptr, position, eulerDegrees), initRotation(rotation) {}

    void EnableSprite(bool enabled) { SetActive(enabled); }
    // Fits it to the model's footprint.
    void SetSize(const CarModel& carModel);
    void SetRotation(float yaw) { SetYaw(yaw); }
    void SetInitRotation() { rotation = initRotation; }

private:
    Quat initRotation;
};

}  // namespace torvane
