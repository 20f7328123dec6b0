// The MapManager's focus on a car: map, blending in, focused (with or without bullet time), returning, blending out.
#include <cmath>

#include "map/camera/map_input.h"
#include "map/cars/engine_sounds.h"
#include "map/cars/map_car.h"
#include "map/town/map_hooks.h"
#include "map/town/map_manager.h"
#include "platform/audio/engine_sound.h"
#include "platform/camera_rig/camera_brain.h"
#include "platform/scene3d/camera.h"
#include "platform/traffic/traffic_car.h"

namespace torvane {
namespace {

// In degrees: the angle on arrival and after bullet time, then the limits for dragging.
constexpr float kFieldOfView = 30, kNarrowest = 10, kWidest = 50;
// Degrees a second.
constexpr float kIdleTurn = 10, kReturnTurn = 540, kFastestTurn = 300;
// Serves both as maxSpeed in bullet time and as the divisor of the drag in LookAroundFocusedCar,
// so a change here affects both.
constexpr float kDragGain = 10;

void SetSmoothing(Composer& composer, float damping, float lookaheadTime, float lookaheadSmoothing) {
    composer.horizontalDamping = composer.verticalDamping = damping;
    composer.lookaheadTime = lookaheadTime;
    composer.lookaheadSmoothing = lookaheadSmoothing;
}

}  // namespace

void MapManager::TryBuyCar(MapCar* mapCar) {
    if (isFocusedOnCar || isInTransition || !mapCar || mapCar->IsDestroyed()) return;
    TrySetMapIntroduced();
    // Keeps replacement zones, OnUniqueClientFilled and the end of the unique car's countdown from
    // replacing the car during the focus.
    mapCar->SetPreviewed(true);
    currentCar = mapCar;
    isFocusedOnCar = isInTransition = inputBlocked = true;

    carCamera->target = mapCar;
    carCamera->lens.fieldOfView = kFieldOfView;
    carCamera->orbit.recenterToTargetHeading = true;
    mapCamera->SetActive(false);
    carCamera->SetActive(true);
    // Perspective from the first frame of the flight; on the way back, BlendToOrtographic switches
    // only after the blend has ended.
    camera->orthographic = false;
    currentEngineSound = &engineSounds->OfStyle(mapCar->carData->style);
    StartRoutine(BlendToPerspective());
}

Routine MapManager::BlendToPerspective() {
    co_await Until([this] { return !brain->IsBlending(); });
    currentEngineSound->SetActive(true);
    engineSoundRoutine = StartRoutine(EngineSoundCoroutine());
    carCamera->orbit.recenterToTargetHeading = false;
    // Cleared before the branch below, since BackToMap does nothing while isInTransition is set.
    // It is needed when the car was destroyed during the flight.
    isInTransition = inputBlocked = false;
    if (currentCar && !currentCar->IsDestroyed()) {
        Hooks<MapWindowHooks>().ShowNegotiations(*currentCar);
    } else {
        BackToMap(true);
    }
}

Routine MapManager::EngineSoundCoroutine() {
    while (currentCar) {
        // Standing still gives 1000, a speed of 50 gives 3500, and 100 or more gives 6000.
        currentEngineSound->SetRpm(1000 + 5000 * Clamp01(currentCar->trafficCar.Speed() / 100));
        co_await NextFrame();
    }
}

void MapManager::LookAroundFocusedCar() {
    const MapInput pointer = Hooks<MapInputHooks>().ReadInput();
    if (!bulletTimeEnabled) {
        // A thirtieth of kFastestTurn, which makes the 10 degrees a second of kIdleTurn.
        carCamera->orbit.Steer(kIdleTurn / kFastestTurn, Time().RealDelta());
    } else if (!inputBlocked) {
        float& fieldOfView = carCamera->lens.fieldOfView;
        fieldOfView = std::clamp(fieldOfView + 0.2f * pointer.Axes().y, kNarrowest, kWidest);
        // An axis of 2 steers by 1; an axis of 8 would give 40, is cut to 25 and steers by 2.5.
        carCamera->orbit.Steer(std::clamp(5 * pointer.Axes().x, -25.0f, 25.0f) / kDragGain, Time().RealDelta());
    }

    // A press must not freeze the game during a flight: the wait in BackToMapCoroutine may run on
    // game time and would not end.
    if (!isShown || isInTransition || pointer.overInterface) return;
    if (pointer.pressed && !inputBlocked) EnableBulletTime(true);
    if (pointer.released) EnableBulletTime(false);
}

void MapManager::EnableBulletTime(bool enabled) {
    // Lets Hide and BackToMap switch bullet time off without asking whether it is on, and without
    // restarting the tween below.
    if (enabled == bulletTimeEnabled) return;
    bulletTimeEnabled = enabled;
    Time().SetScale(enabled ? 0 : 1);
    engineSounds->TemporaryMute(enabled);
    // A tween still heading for 30 degrees would fight the zoom of a new drag.
    fieldOfViewReset.Kill();
    OrbitalTransposer& orbit = carCamera->orbit;
    if (enabled) {
        orbit.speedMode = OrbitalTransposer::SpeedMode::InputValueGain;
        orbit.maxSpeed = kDragGain;
        SetSmoothing(carCamera->composer, 3, 2, 3);
        // The game's clock stands still from here, so ManualCameraUpdateEnumerator moves the brain
        // while the finger drags sideways. It loops for ever and is stopped below.
        brain->updateMethod = CameraBrain::UpdateMethod::Manual;
        manualCameraUpdates = StartRoutine(ManualCameraUpdateEnumerator());
        return;
    }
    orbit.speedMode = OrbitalTransposer::SpeedMode::MaxSpeed;
    orbit.maxSpeed = kFastestTurn;
    SetSmoothing(carCamera->composer, 0.1f, 0.1f, 0.1f);
    brain->updateMethod = CameraBrain::UpdateMethod::Fixed;
    manualCameraUpdates.Stop();
    fieldOfViewReset = TweenValue(*this, carCamera->lens.fieldOfView, kFieldOfView, 0.5f,
                                  [this](float degrees) { carCamera->lens.fieldOfView = degrees; });
}

Routine MapManager::ManualCameraUpdateEnumerator() {
    co_await RealSeconds(0.2);
    while (true) {
        if (std::abs(Hooks<MapInputHooks>().ReadInput().Axes().x) > 0.01f && !inputBlocked) brain->ManualUpdate();
        co_await NextFrame();
    }
}

void MapManager::BackToMap(bool withCameraOrbitAnim) {
    if (!isFocusedOnCar || isInTransition) return;
    EnableBulletTime(false);
    isInTransition = true;
    StartRoutine(BackToMapCoroutine(withCameraOrbitAnim));
}

Routine MapManager::BackToMapCoroutine(bool withCameraOrbitAnim) {
    // The short way round to behind the car. On real time, so that a paused game cannot strand the camera.
    float angle = carCamera->orbit.Angle();
    // From 90 degrees the angle falls to 0, from 270 it rises to 360; either takes about a sixth
    // of a second.
    const float direction = angle < 180 ? -1 : 1;
    while (angle > 1 && angle < 359) {
        angle += direction * kReturnTurn * Time().RealDelta();
        // A step can pass the end: from 5 degrees, a frame of 1/60 s takes off 9. The orbit is
        // then set to 0, while the overshot angle of -4 ends the loop.
        carCamera->orbit.SetAngle(angle < 1 || angle > 359 ? 0 : angle);
        co_await NextFrame();
    }
    if (!withCameraOrbitAnim) co_await GameSeconds(1);

    isFocusedOnCar = false;
    Time().SetScale(1);
    carCamera->SetActive(false);
    mapCamera->SetActive(true);
    // Stopped before the sound is set to null, since currentCar is still set and
    // EngineSoundCoroutine would go on to use the pointer.
    engineSoundRoutine.Stop();
    currentEngineSound->SetActive(false);
    currentEngineSound = nullptr;
    StartRoutine(BlendToOrtographic());
    Hooks<MapWindowHooks>().HideNegotiations();
}

Routine MapManager::BlendToOrtographic() {
    co_await Until([this] { return !brain->IsBlending(); });
    // The car stays current and previewed until the blend is over, so LateUpdate keeps the sight
    // to it clear and it is not replaced in view. It may be gone by now, hence the test.
    if (currentCar) currentCar->SetPreviewed(false);
    currentCar = nullptr;
    camera->orthographic = true;
    isInTransition = false;
}

}  // namespace torvane
