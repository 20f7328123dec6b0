// A container on the quay: it blinks for attention, and a tap takes the camera to its doors and on into the harbour's
// window. The harbour owns one for each kind of container.
#pragma once

#include "platform/scene3d/collider.h"

namespace torvane {

class MeshNode;
class Particles3D;
class VirtualCamera;

class PortContainerBox : public Collider {
public:
    // What a tap on a box asks of the player's cash.
    static constexpr int kEntryCash = 100'000;

    PortContainerBox(int containerIndex, Vec3 place, Color color);

    void OpenPortAuctions();
    // Gives the map its own camera back, if this box has it.
    void LeaveCloseUp();

    void Show();
    void Hide();
    void Open() { TurnDoors(150); }
    void Close() { TurnDoors(0); }
    void RevealRewards();
    void StartBlinking();

private:
    void Awake() override;
    void TurnDoors(float degrees);
    void SetGlow(float glow);
    void CoverRewards();
    Routine Blink();
    Routine EnterCloseUp();
    Routine ReturnToMap();

    Color color;
    MeshNode* body = nullptr;
    MeshNode* doorLeft = nullptr;
    MeshNode* doorRight = nullptr;
    MeshNode* shade = nullptr;
    Particles3D* particles = nullptr;
    VirtualCamera* containerCamera = nullptr;
    Task blinking;
    Tween doorTurn;
    float doorAngle = 0;
};

}  // namespace torvane
