// Drives the Camera that it is a child of from the virtual camera activated last, and blends whenever that changes.
// Whether the camera is orthographic stays its owner's choice.
#pragma once

#include <vector>

#include "platform/camera_rig/virtual_camera.h"

namespace torvane {

class Camera;

class CameraBrain : public Component {
public:
    // Fixed: the live camera follows its target with the game's time. Manual: only on ManualUpdate.
    enum class UpdateMethod { Fixed, Manual };

    explicit CameraBrain(Camera& camera) : camera(camera) {}

    // Also true between a switch of cameras and the frame that begins its blend.
    bool IsBlending() const { return blendFrom || Preferred() != live.Get(); }
    void ManualUpdate();

    UpdateMethod updateMethod = UpdateMethod::Fixed;
    float blendSeconds = 1.3f;

private:
    friend class VirtualCamera;

    void Prefer(VirtualCamera& virtualCamera);
    VirtualCamera* Preferred() const;
    void LateUpdate() override;
    void Apply(const CameraShot& shot);

    Camera& camera;
    std::vector<Handle<VirtualCamera>> candidates;  // in the order of their activation
    Handle<VirtualCamera> live;
    std::optional<CameraShot> shown;
    std::optional<CameraShot> blendFrom;
    float blendElapsed = 0;
    float blendTurn = 0;
};

}  // namespace torvane
