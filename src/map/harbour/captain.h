// The ship's captain, who stands at the bow or waves from the quay. The harbour owns him.
#pragma once

#include "platform/scene3d/node3d.h"

namespace torvane {

class Captain : public Node3D {
public:
    void Idle() { SwingArm(0, -6, 1.6f); }
    void Wave() { SwingArm(-115, -160, 0.45f); }

private:
    void Awake() override;
    void SwingArm(float fromDegrees, float toDegrees, float seconds);

    Node3D* arm = nullptr;
    Tween swing;
};

}  // namespace torvane
