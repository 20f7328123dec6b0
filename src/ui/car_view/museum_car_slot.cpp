#include "ui/car_view/museum_car_slot.h"

#include <array>

#include "platform/scene3d/mesh_builder.h"

namespace torvane {
namespace {

constexpr Vec3 kCameraPoint{-5.2f, 3.1f, 5.2f};
// To either side of the car as the camera sees it, so that they hide none of it.
constexpr std::array<Vec3, 2> kSlotsForPeople{{{3.0f, 0, 1.6f}, {-0.6f, 0, -3.4f}}};

}  // namespace

Vec3 MuseumCarSlot::CameraSlot() const {
    return ToWorld(kCameraPoint);
}

void MuseumCarSlot::ShowPeople(const MeshRef& person) {
    if (spawnedPeople.size() == kSlotsForPeople.size()) {
        for (MeshNode* visitor : spawnedPeople) visitor->SetActive(true);
        return;
    }
    MeshNode& visitor = Add<MeshNode>(person, kSlotsForPeople[spawnedPeople.size()]);
    visitor.rotation = LookRotation(Vec3(kCameraPoint.x, 0, kCameraPoint.z) * 0.3f - visitor.position);
    visitor.Add<MeshNode>(MeshBuilder().ShadowBlob({0, 0.02f, 0}, {0.5f, 0.45f}).Build());
    // Everyone sways at a pace of their own.
    const float pace = 1.3f + 0.17f * static_cast<float>((SiblingIndex() + spawnedPeople.size() * 3) % 5);
    visitor.TweenRotation(visitor.rotation * FromEuler({2, 16, 0}), pace)
        .Eased(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo)
        .OnGameTime();
    spawnedPeople.push_back(&visitor);
}

void MuseumCarSlot::HidePeople() {
    for (MeshNode* visitor : spawnedPeople) visitor->SetActive(false);
}

}  // namespace torvane
