// The 3D car viewer: one car on show in the garage, at the market or in the show hall, with the camera's zoom and its
// two tours. The screens share one, Instance(), and show it through a CarPreview; CarImager keeps another to itself.
#pragma once

#include <array>

#include "core/cars/car_data.h"
#include "platform/scene3d/mesh.h"
#include "platform/scene3d/world3d.h"

namespace torvane {

class Camera;
class CarModel;
class CarShadow;
class MeshNode;
class MuseumCarSlot;
class Particles3D;

class CarView : public World3D {
public:
    enum class GarageVisual { PlayerGarage, CarMarket, CarShow };

    // Made on first use.
    static CarView& Instance();

    // Additional cars stand around the main one at the market and the show; those beyond the last slot are left out.
    void ShowCar(const CarPtr& carData, GarageVisual garageVisual, const std::vector<CarPtr>& additionalCars = {});
    void Disable();
    // Replaces all the models with this car's, in its own paint.
    void LoadCar(const CarData& carData);
    void ClearView();

    void StartCarRotationAnimation() { isRotating = true; }
    void StopCarRotationAnimation() { isRotating = false; }
    // Only the turn about the upright has an effect.
    void ApplyRotation(float xRotationDelta, float yRotationDelta);

    void ZoomInCameraToCar(bool instant);
    void ZoomOutCameraToCar();

    void ShowCarShowAnimation();
    void HideCarShowAnimation();
    void ShowPaintingAnimation(Color paintColor, bool showSpray);
    void HidePaintingAnim();

    // Null while no car is loaded.
    CarModel* CurrentModel() const { return currentModel; }
    Camera& ViewCamera() const { return *camera; }
    CarShadow& Shadow() const { return *carShadow; }
    bool IsRotating() const { return isRotating; }

private:
    // A place for an additional car.
    struct Slot {
        Node3D* place;
        CarShadow* shadow;
    };

    void Awake() override;
    void Update() override;

    // Sets are built when they are first shown.
    void ShowSetting(GarageVisual garageVisual);
    void BuildSetting(GarageVisual garageVisual, Node3D& root);
    void LoadAdditionalCars(GarageVisual garageVisual, const std::vector<CarPtr>& cars);
    void TurnClockwise(float degrees);
    void UpdateShadow();
    void MoveCamera(float fieldOfView, Vec3 eulerDegrees, bool instant);
    void AppendCameraMove(Sequence& tour, Vec3 to, Vec3 lookAt, float seconds) const;
    void SprayBurst();

    Node3D* mainCar = nullptr;
    Node3D* carWrap = nullptr;
    Node3D* cameraAnchor = nullptr;
    Camera* camera = nullptr;
    CarShadow* carShadow = nullptr;
    MeshNode* sprayParent = nullptr;
    Particles3D* sprayParticle = nullptr;
    std::array<Node3D*, 3> settings{};
    std::vector<Slot> marketSlots;
    std::vector<Slot> carShowSlots;
    std::vector<MuseumCarSlot*> museumCarSlots;
    std::vector<MeshRef> peopleToInstantiate;

    CarModel* currentModel = nullptr;
    std::vector<CarModel*> loadedAdditionalCars;
    std::size_t currentPersonIndex = 0;
    // The car in the garage, and the camera elsewhere.
    Node3D* rotatedTransform = nullptr;
    bool isRotating = false;
    bool rotateRight = false;
    Tween carShowSequence;
    Tween paintingSequence;
    Tween cameraMove;
};

}  // namespace torvane
