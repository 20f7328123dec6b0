/*
 * Finds a car's design by exact name and turns it into meshes the first time each level of detail
 * is asked for. Later requests return the stored result. The cache is keyed by the design's
 * address, so the list of designs must stay unchanged once the constructor has filled it.
 */
#include "ui/car_models/model_catalog.h"

#include "platform/runtime/registry.h"
#include "platform/scene3d/mesh_builder.h"
#include "ui/car_models/car_parts.h"

namespace torvane {
namespace {

MeshRef ToMesh(const Shape& shape) {
    MeshBuilder builder;
    for (const auto& [corners, surface] : shape.facets) {
        const bool isLamp = surface.slot == kFrontLightsSlot || surface.slot == kRearLightsSlot;
        builder.Slot(surface.slot).Paint(surface.color).Unlit(isLamp).Polygon(corners);
    }
    return builder.Build();
}

CarMeshes Generate(const CarDesign& design, CarDetail detail) {
    const CarHull hull(design, detail);
    const Shape wheel = BuildWheel(design.wheels, detail);
    const MeshRef left = ToMesh(wheel);
    // The wheel's face points to +x, the car's left, so the right side needs a mirror image to
    // face outwards. Each mesh then serves two wheels.
    const MeshRef right = ToMesh(wheel.Mirrored());
    const float radius = design.wheels.radius;
    const auto hub = [&](int axle, float side) { return Vec3(hull.Track(axle) * side, radius, hull.Axle(axle)); };

    CarMeshes car;
    car.body = ToMesh(BuildCarBody(hull));
    car.wheels = {{{"Wheel FR", hub(0, -1), radius, right},
                   {"Wheel FL", hub(0, 1), radius, left},
                   {"Wheel RR", hub(1, -1), radius, right},
                   {"Wheel RL", hub(1, 1), radius, left}}};
    car.defaultPaint = design.paint;
    car.bounds = car.body->bounds;
    for (const CarWheel& placed : car.wheels) {
        car.bounds.Include(placed.position + placed.mesh->bounds.min);
        car.bounds.Include(placed.position + placed.mesh->bounds.max);
    }
    return car;
}

}  // namespace

ModelCatalog& ModelCatalog::Instance() {
    return PerGame<ModelCatalog>();
}

ModelCatalog::ModelCatalog() : designs(LoadCarDesigns()) {}

ModelCatalog::~ModelCatalog() = default;

const CarMeshes* ModelCatalog::FindCar(std::string_view name, CarDetail detail) {
    const auto design = std::ranges::find(designs, name, &CarDesign::name);
    if (design == designs.end()) return nullptr;
    // Creates an empty entry when there is none, and a null body marks it as not generated yet.
    // Entries of a std::map never move, so the returned pointer outlasts later insertions.
    CarMeshes& car = generated[{&*design, detail}];
    if (!car.body) car = Generate(*design, detail);
    return &car;
}

std::vector<std::string> ModelCatalog::CarNames() const {
    std::vector<std::string> names;
    for (const CarDesign& design : designs) names.push_back(design.name);
    return names;
}

}  // namespace torvane
