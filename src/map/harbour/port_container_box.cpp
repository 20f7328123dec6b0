/*
 * Shows a container on the quay and leads a tap on it into the auctions window. OpenPortAuctions
 * may give the tap to the welcome or turn it away for lack of cash; otherwise EnterCloseUp moves
 * the camera, opens the doors and shows the window. LeaveCloseUp starts the way back to the map.
 * The blinking is a routine of its own, which ends once the window is shown.
 */
#include "map/harbour/port_container_box.h"

#include "core/inventory/inventory_manager.h"
#include "map/harbour/harbour_models.h"
#include "map/harbour/port.h"
#include "map/harbour/port_auctions_window.h"
#include "map/town/map_manager.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/runtime/clock.h"
#include "platform/scene3d/camera.h"
#include "platform/scene3d/mesh_node.h"
#include "platform/scene3d/particles3d.h"
#include "platform/scene3d/world3d.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

namespace {

// Emission blends towards white; at full strength the three colours could not be told apart.
constexpr float kGlowStrength = 0.45f;

}  // namespace

PortContainerBox::PortContainerBox(int containerIndex, Vec3 place, Color color)
    : Collider("container " + std::to_string(containerIndex),
               Bounds::Around({0, kQuayBoxSize.y / 2, 0}, kQuayBoxSize + Vec3(1.5f))),
      color(color) {
    position = place;
}

void PortContainerBox::Awake() {
    const Vec3 half = kQuayBoxSize / 2.0f;
    body = &Add<MeshNode>(BuildQuayBox(color));
    doorLeft = &Add<MeshNode>(BuildQuayBoxDoor(color, 1), Vec3(-half.x - 0.04f, 0, -half.z));
    doorRight = &Add<MeshNode>(BuildQuayBoxDoor(color, -1), Vec3(-half.x - 0.04f, 0, half.z));
    shade = &Add<MeshNode>(BuildQuayBoxShade());
    particles = &Add<Particles3D>(ParticleStyle3D::Aura(), Vec3(-half.x - 1, 0, 0));

    // Not a child, since the box leaves the quay when its auction starts.
    MapManager& map = MapManager::Instance();
    containerCamera = &map.world->Add<VirtualCamera>(*map.brain, position + Vec3(-half.x, half.y, 0), Vec3(17, 104, 0));
    containerCamera->distance = 14;

    tapped.Subscribe(*this, [this] {
        if (MapManager::Instance().AcceptsTap() && !MapManager::Instance().isInTransition) OpenPortAuctions();
    });
    SetActive(false);
}

void PortContainerBox::OpenPortAuctions() {
    AudioManager::Play("click");
    // Asked before the cash check, because the welcome hands out cash and a new player may not
    // have enough yet.
    if (Port::Instance().Introduction().TakesBoxTap()) {
        ShakeRotation({3, 3, 3}, 0.5f);
        return;
    }
    // A player with 70,000 is told that 30,000 are missing; exactly 100,000 is enough.
    if (const std::int64_t cash = InventoryManager::Profile().softCurrency; cash < kEntryCash) {
        DialogWindow::Instance().ShowInsufficientFunds(static_cast<int>(kEntryCash - cash), "PortContainers",
                                                       "You need at least $100K to participate in the auction.");
        return;
    }
    StartRoutine(EnterCloseUp());
}

Routine PortContainerBox::EnterCloseUp() {
    MapManager& map = MapManager::Instance();
    // Nothing else may take the camera or the view on the way.
    map.isInTransition = true;
    UIManager::EnableEventSystem(false);
    containerCamera->SetActive(true);
    blinking.Stop();
    // Stopping Blink skips the SetGlow at its end, so the glow is cleared here.
    SetGlow(0);
    co_await RealSeconds(0.4f);
    map.camera->orthographic = false;
    // Ahead of the window, which would cover them.
    Open();
    RevealRewards();
    co_await RealSeconds(0.6f);
    map.isInTransition = false;
    UIManager::EnableEventSystem(true);
    PortAuctionsWindow::Instance().Show();
}

void PortContainerBox::LeaveCloseUp() {
    if (containerCamera->IsActive()) StartRoutine(ReturnToMap());
}

Routine PortContainerBox::ReturnToMap() {
    MapManager& map = MapManager::Instance();
    containerCamera->SetActive(false);
    // The box may have been hidden since the close-up began, and Hide has then already set its
    // doors shut.
    if (IsActive()) Close();
    CoverRewards();
    while (map.IsShown() && map.brain->IsBlending()) co_await NextFrame();
    // The flat view returns after the blend, unless the camera is on a car or the window has been
    // opened again in the meantime; both would lose their view to it.
    if (!map.isFocusedOnCar && !PortAuctionsWindow::Instance().IsShown()) map.camera->orthographic = true;
}

void PortContainerBox::Show() {
    SetActive(true);
    CoverRewards();
    StartBlinking();
}

void PortContainerBox::Hide() {
    SetActive(false);
    CoverRewards();
    blinking.Stop();
    // Ends a turn in progress and sets the doors shut at once, without the 1.5 seconds that Close
    // takes, so the box comes back closed.
    doorTurn.Kill();
    doorAngle = 0;
    doorLeft->SetYaw(0);
    doorRight->SetYaw(0);
}

void PortContainerBox::TurnDoors(float degrees) {
    doorTurn.Kill();
    // Starts from the present angle: doors told to close at 90 degrees turn from 90 to 0, without
    // a jump.
    doorTurn = TweenValue(*this, doorAngle, degrees, 1.5f, [this](float angle) {
        doorAngle = angle;
        doorLeft->SetYaw(-angle);
        doorRight->SetYaw(angle);
    });
    AudioManager::Play("pageFlip");
}

void PortContainerBox::RevealRewards() {
    shade->SetActive(false);
    particles->Play();
}

void PortContainerBox::CoverRewards() {
    shade->SetActive(true);
    particles->Stop();
    particles->Clear();
}

void PortContainerBox::StartBlinking() {
    // Without this, two routines could write the glow at the same time.
    blinking.Stop();
    blinking = StartRoutine(Blink());
}

Routine PortContainerBox::Blink() {
    for (float t = 0; !PortAuctionsWindow::Instance().IsShown(); t = t > 3.5f ? 0 : t + Time().GameDelta()) {
        // sin(8t) peaks near 0.2 and 0.98 seconds, which gives two pulses of up to 0.7. By 1.34
        // the value is close to 0, and the box stays dark until t passes 3.5 and starts over.
        if (t < 1.34f) SetGlow((std::sin(8 * t) + 1) * 0.35f);
        co_await EndOfFrame();
    }
    SetGlow(0);
}

void PortContainerBox::SetGlow(float glow) {
    for (MeshNode* part : {body, doorLeft, doorRight})
        part->MaterialAt().emission = Color::Black().Lighter(glow * kGlowStrength);
}

}  // namespace torvane
