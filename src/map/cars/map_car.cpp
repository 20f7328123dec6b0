/*
 * Gives a vehicle of the traffic a car that can be seen and tapped: the traffic decides where it
 * is, and this node copies its pose, steering and distance driven onto a model with turning
 * wheels. Awake registers it with the map, spawns a car and starts two polling routines, one for
 * the brake lights and one for a car that is stuck. SpawnCar puts a car on show and RemoveModel
 * clears it; ReplaceCar joins the two, while TakeOffMap ends the car for good. A null model tells
 * ReplaceCar and SetPreviewed that there is nothing left to change.
 */
#include "map/cars/map_car.h"

#include <cmath>

#include "core/cars/car_generators.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "map/cars/town_car_model.h"
#include "map/town/map_hooks.h"
#include "map/town/map_manager.h"
#include "platform/runtime/log.h"
#include "platform/scene3d/collider.h"
#include "platform/scene3d/mesh_builder.h"
#include "platform/scene3d/particles3d.h"
#include "platform/traffic/traffic_car.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr float kModelScale = 1.2f;
// Wider than the car, which is small under a finger.
constexpr Vec3 kTouchSize{5, 3.4f, 8};
constexpr float kStuckSeconds = 120;

MeshRef AuraRing() {
    constexpr int kSegments = 24;
    const Color gold = Color::Hex(0xFFD23D, 0.85f), clear = gold.WithAlpha(0);
    const auto at = [](int i, float radius) {
        const float angle = 2 * kPi * static_cast<float>(i) / kSegments;
        return Vec3(std::sin(angle) * radius, 0.3f, std::cos(angle) * radius);
    };
    MeshBuilder b;
    b.Unlit();
    for (int i = 0; i < kSegments; ++i) {
        // Two bands share the circle of radius 3.9, where the gold is strongest: this one fades
        // inwards to 2.4, the next outwards to 4.3. The last segment ends at a full turn, which
        // closes the ring.
        b.GradientQuad(at(i, 3.9f), at(i + 1, 3.9f), at(i + 1, 2.4f), at(i, 2.4f), gold, clear);
        b.GradientQuad(at(i, 4.3f), at(i + 1, 4.3f), at(i + 1, 3.9f), at(i, 3.9f), clear, gold);
    }
    return b.Build();
}

}  // namespace

void MapCar::Awake() {
    // Raised by half its height, so that the box stands on the ground and reaches from 0 to 3.4.
    touchTrigger = &Add<Collider>("MapCar", Bounds::Around({0, kTouchSize.y / 2, 0}, kTouchSize));
    touchTrigger->tapped.Subscribe(*this, [this] { OnTapped(); });
    map.mapCars.push_back(this);
    CarPtr data = GetCarData();
    clientSpriteIndex = Rng().Range(0, Hooks<MapWindowHooks>().ClientFaceCount());
    SpawnCar(std::move(data));
    StartRoutine(CheckBreaking());
    StartRoutine(CheckMovement());
}

CarPtr MapCar::GetCarData() const {
    return map.CanSpawnUniqueCar() ? InventoryManager::Profile().currentClient->requestedCar
                                   : Utility::GetRandomCar(false);
}

void MapCar::SpawnCar(CarPtr data) {
    carData = std::move(data);
    BuildModel();
    StartBlinking();
    if (!carData->isUnique) return;
    AddAura();
    // Last, because a timer with nothing left replaces the car again on the spot.
    map.uniqueOnMap = true;
    map.currentUniqueCar = this;
    map.EnableUniqueCar(true);
}

void MapCar::ReplaceCar() {
    if (!carModel) return;
    if (carData->isUnique) {
        // The unique car gives up its place before GetCarData asks the map which car comes next.
        map.uniqueOnMap = false;
        map.currentUniqueCar = nullptr;
        map.EnableUniqueCar(false);
    }
    RemoveModel();
    SpawnCar(GetCarData());
    isDisabledForBuying = false;
}

void MapCar::BuyCar() {
    if (destroyed) return;
    // The puff hangs on the parent, so it neither drives on with the car nor goes when the car
    // does.
    Parent()->Add<Particles3D>(ParticleStyle3D::Poof(), position + Vec3(0, 1, 0)).PlayOnce();
    map.RespawnCar(this);
}

void MapCar::TakeOffMap() {
    trafficCar.StopDriving();
    // The routines stop before the model goes, because CheckBreaking uses the model without
    // looking whether it is there.
    StopRoutines();
    destroyed = true;
    touchTrigger->SetActive(false);
    RemoveModel();
}

void MapCar::SetPreviewed(bool previewed) {
    isPreviewed = previewed;
    if (carModel) BuildModel();
}

void MapCar::OnTapped() {
    if (IsTutorialRunning() || !map.AcceptsTap()) return;
    AudioManager::Play("click");
    map.TryBuyCar(this);
    Hooks<MapWindowHooks>().HideFloatingElements();
}

// Swaps the model without touching the aura, which is a child of this node, so a change of detail
// keeps it. The new model starts with the brake lights as they are now, and its wheels must be
// looked up again because the old nodes went with the old model.
void MapCar::BuildModel() {
    if (carModel) carModel->Destroy();
    carModel = &AddTownCarModel(*this, carData, isPreviewed ? CarDetail::Showroom : CarDetail::Town);
    carModel->scale = Vec3(kModelScale);
    carModel->SetLayerRecursively(kLayer);
    carModel->SetRearLights(isBraking);
    SetupTrafficCar();
    FollowTraffic();
}

void MapCar::RemoveModel() {
    // First, while there is still a model: the blinking routine writes to its material on each
    // frame of a flash.
    StopBlinking();
    if (aura) aura->Destroy();
    carModel->Destroy();
    carModel = nullptr;
    wheels = {};
}

void MapCar::SetupTrafficCar() {
    Node& body = carModel->MeshRenderer();
    SetupWheel(0, "Wheel FR", "Wheel RF", body);
    SetupWheel(1, "Wheel FL", "Wheel LF", body);
    SetupWheel(2, "Wheel RR", "Wheel RR", body);
    SetupWheel(3, "Wheel RL", "Wheel LR", body);
}

void MapCar::SetupWheel(int index, std::string_view objName, std::string_view altObjName, Node& wheelParent) {
    auto* node = wheelParent.FindFirst<Node3D>(objName);
    if (!node) node = wheelParent.FindFirst<Node3D>(altObjName);
    // A missing wheel is logged but does no harm: its node stays null and FollowTraffic passes
    // over it.
    if (!node) LogError("{}", carModel->modelName);
    // A wheel stands on the ground, so the height of its axle is its radius.
    wheels.at(index) = {node, node ? node->position.y * kModelScale : 1};
}

void MapCar::AddAura() {
    aura = Add<Node3D>();
    aura->Add<MeshNode>(AuraRing());
    aura->Add<Particles3D>(ParticleStyle3D::Aura()).Play();
}

void MapCar::FollowTraffic() {
    const TrafficPose pose = trafficCar.Pose();
    position = {pose.position.x, 0, pose.position.y};
    // The traffic is flat, so its y is the town's z. A heading of (0, 1) gives no turn, and (1, 0)
    // a quarter turn towards x.
    rotation = glm::angleAxis(std::atan2(pose.heading.x, pose.heading.y), kUp);
    const Quat steered = glm::angleAxis(-trafficCar.Steering(), kUp);
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i].node) continue;
        // Distance over radius is the angle rolled, in radians. Whole turns are dropped: 10 units
        // on a radius of 0.5 are 20 radians, which leaves about 1.15.
        const auto turned = static_cast<float>(std::fmod(trafficCar.Odometer() / wheels[i].radius, 2 * kPi));
        const Quat rolled = glm::angleAxis(turned, Vec3(1, 0, 0));
        // The first two wheels are the front ones and steer as well. The roll is applied first,
        // about the axle, and then the rolled wheel is turned.
        wheels[i].node->rotation = i < 2 ? steered * rolled : rolled;
    }
}

void MapCar::StartBlinking() {
    // Ends an earlier routine first, so that two of them do not write to the same material.
    StopBlinking();
    if (!map.mapIntroduced && carModel) blinking = StartRoutine(BlinkingCoroutine());
}

void MapCar::StopBlinking() {
    blinking.Stop();
    // A stop in the middle of a flash would otherwise leave the car glowing.
    if (carModel) carModel->MainMaterial().emission = Color::Black();
}

Routine MapCar::BlinkingCoroutine() {
    constexpr float kPeriod = 3.5f, kFlashing = 1.34f;
    co_await RealSeconds(Rng().Range(0.0f, 3.0f));
    for (float t = 0; !map.mapIntroduced; co_await NextFrame()) {
        t += Time().GameDelta();
        if (t > kPeriod) t = 0;
        if (t >= kFlashing) continue;
        // Swings between 0 and 0.7, with two peaks in a flash, at about 0.2 and 0.98 seconds. At
        // 1.34 seconds it is down to about 0.01, so the car looks dark for the rest of the period.
        const float glow = (std::sin(8 * t) + 1) * 0.35f;
        carModel->MainMaterial().emission = {glow, glow, glow, glow};
    }
    StopBlinking();
}

Routine MapCar::CheckBreaking() {
    while (true) {
        // Looks more often while the lights are on, so they go out soon after the brake is
        // released. The model is touched only when the state has changed.
        co_await RealSeconds(isBraking ? 0.15 : 0.4);
        if (trafficCar.IsBraking() == isBraking) continue;
        isBraking = !isBraking;
        carModel->SetRearLights(isBraking);
    }
}

Routine MapCar::CheckMovement() {
    float timeWithoutMovement = 0;
    while (timeWithoutMovement <= kStuckSeconds) {
        // A moving car is looked at every 5 seconds, one found standing every second. The waits
        // add up to 5, 6, 7 and so on, and the car is respawned at 121; any movement seen on the
        // way starts the count again from 0.
        const float wait = timeWithoutMovement > 0 ? 1 : 5;
        co_await GameSeconds(wait);
        timeWithoutMovement = trafficCar.Velocity() < 0.01f ? timeWithoutMovement + wait : 0;
    }
    map.RespawnCar(this);
}

}  // namespace torvane
