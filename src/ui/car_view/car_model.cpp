/*
 * Builds a car's body and wheels from the catalog, and from then on changes only the body's
 * materials: the paint in Repaint(), the glow in the two light setters, which a looping routine
 * can drive. Awake() has to run before these, because they reach the materials through the mesh
 * node that it adds.
 */
#include "ui/car_view/car_model.h"

#include "core/cars/cars_config.h"
#include "platform/runtime/log.h"
#include "ui/car_models/model_catalog.h"

namespace torvane {
namespace {

constexpr float kPaintGloss = 0.22f;
constexpr float kTrimGloss = 0.12f;
constexpr float kFlashSeconds = 2;

}  // namespace

CarModel::CarModel(std::string carName, CarDetail detail) : modelName(std::move(carName)), detail(detail) {
    SetName(modelName);
}

void CarModel::Awake() {
    // Added before the lookup, so that MeshRenderer() has a node to return even when the name is
    // unknown.
    meshRenderer = &Add<MeshNode>();
    const CarMeshes* meshes = ModelCatalog::Instance().FindCar(modelName, detail);
    if (!meshes) {
        LogError("there is no car model \"{}\"", modelName);
        return;
    }
    bounds = meshes->bounds;
    ownPaint = meshes->defaultPaint;
    meshRenderer->mesh = meshes->body;
    meshRenderer->MaterialAt(kFixedSlot).gloss = kTrimGloss;
    MainMaterial() = {.tint = ownPaint, .gloss = kPaintGloss};
    for (const CarWheel& wheel : meshes->wheels) {
        meshRenderer->Add<MeshNode>(wheel.mesh, wheel.position).SetName(wheel.name);
    }
}

void CarModel::Repaint(CarData& carData) {
    // A classic has no colour key, and so keeps its own paint.
    if (carData.colorKey == modelColorKey) return;
    modelColorKey = carData.colorKey;
    const PaintColor& paint = carData.GetCarType().ColorOrFirst(carData.colorKey);
    carData.colorKey = paint.name;
    MainMaterial().tint = carData.isUnique ? ownPaint : paint.rgb;
}

void CarModel::AnimateLights() {
    animateLights = true;
    // Without this, a second call would leave two loops switching the same lights out of step.
    flashing.Stop();
    flashing = StartRoutine(FlashLights());
}

// The flag is read only between steps of two seconds. Clearing it ends the loop at the next step
// and leaves the lights as they last were, on or off.
Routine CarModel::FlashLights() {
    for (bool on = true; animateLights; on = !on) {
        SetFrontLights(on);
        SetRearLights(on);
        co_await GameSeconds(kFlashSeconds);
    }
}

void CarModel::SetFrontLights(bool turnOn) {
    const float glow = turnOn ? lightEmissionValue : 0;
    meshRenderer->MaterialAt(kFrontLightsSlot).emission = {glow, glow, glow, glow};
}

void CarModel::SetRearLights(bool turnOn) {
    const float glow = turnOn ? lightEmissionValue : 0;
    meshRenderer->MaterialAt(kRearLightsSlot).emission = {glow, 0, 0, glow};
}

}  // namespace torvane
