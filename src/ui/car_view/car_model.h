// One car in 3D: a body with its paint and lights, and four named wheels under the body. Its parent owns it.
#pragma once

#include "core/cars/car_data.h"
#include "platform/scene3d/mesh_node.h"
#include "ui/car_models/model_slots.h"

namespace torvane {

class CarModel : public Node3D {
public:
    // Wears the model's own paint until it is repainted. An unknown name logs an error and shows nothing.
    explicit CarModel(std::string carName, CarDetail detail = CarDetail::Showroom);

    // A colour key that the car's type does not have is changed to the type's first.
    void Repaint(CarData& carData);
    // Flashes all the lights slowly for as long as `animateLights` stays set.
    void AnimateLights();
    void SetFrontLights(bool turnOn);
    void SetRearLights(bool turnOn);

    // The body. The wheels are its children, named "Wheel FR", "Wheel FL", "Wheel RR" and "Wheel RL".
    MeshNode& MeshRenderer() const { return *meshRenderer; }
    Material& MainMaterial() const { return meshRenderer->MaterialAt(kPaintSlot); }
    // Of the body and the wheels, in the model's own space.
    const Bounds& LocalBounds() const { return bounds; }

    const std::string modelName;
    std::string modelColorKey;
    CarPtr currentCarData;
    bool animateLights = false;
    float lightEmissionValue = 10;

private:
    void Awake() override;
    Routine FlashLights();

    CarDetail detail;
    MeshNode* meshRenderer = nullptr;
    Bounds bounds = Bounds::Around(Vec3(0), Vec3(0));
    Color ownPaint;
    Task flashing;
};

}  // namespace torvane
