// ModelCatalog hands out the meshes of every car by name. Each game has one; it reads the designs when it is first
// asked, and generates a model on first use. A name is only compared with the designs' names, never used as a path.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene3d/mesh.h"
#include "ui/car_models/model_slots.h"

namespace torvane {

struct CarDesign;

struct CarWheel {
    std::string name;
    Vec3 position{0};
    float radius = 0;
    MeshRef mesh;  // About the origin, with its axle along x.
};

// In metres, facing +z, standing on y = 0.
struct CarMeshes {
    MeshRef body;                    // Uses the four slots of model_slots.h.
    std::array<CarWheel, 4> wheels;  // Front right, front left, rear right, rear left.
    Bounds bounds;                   // Of the body and the wheels.
    Color defaultPaint;
};

class ModelCatalog {
public:
    static ModelCatalog& Instance();

    ModelCatalog();
    ~ModelCatalog();

    // Null when no car has that name. The meshes stay for as long as the game runs.
    const CarMeshes* FindCar(std::string_view name, CarDetail detail);
    std::vector<std::string> CarNames() const;

private:
    std::vector<CarDesign> designs;
    std::map<std::pair<const CarDesign*, CarDetail>, CarMeshes> generated;
};

}  // namespace torvane
