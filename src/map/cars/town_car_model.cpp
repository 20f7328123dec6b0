/*
 * Builds the model under the parent, paints it from the car's data and lays a shadow just above
 * the ground, a little smaller than the model's bounds and centred along its length.
 */
#include "map/cars/town_car_model.h"

#include "platform/scene3d/mesh_builder.h"

namespace torvane {

CarModel& AddTownCarModel(Node3D& parent, const CarPtr& carData, CarDetail detail) {
    CarModel& model = parent.Add<CarModel>(carData->carName, detail);
    model.currentCarData = carData;
    model.Repaint(*carData);
    const Vec3 centre = model.LocalBounds().Center(), size = model.LocalBounds().Size();
    model.Add<MeshNode>(
        MeshBuilder().ShadowRect({0, 0.05f, centre.z}, {size.x * 0.85f, size.z * 0.92f}, 0.55f, 0.4f).Build());
    return model;
}

}  // namespace torvane
