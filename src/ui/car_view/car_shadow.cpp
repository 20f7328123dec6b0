#include "ui/car_view/car_shadow.h"

#include "platform/scene3d/mesh_builder.h"
#include "ui/car_view/car_model.h"

namespace torvane {

void CarShadow::SetSize(const CarModel& carModel) {
    const Vec3 size = carModel.LocalBounds().Size();
    const Vec3 center = carModel.LocalBounds().Center();
    const Vec3 ground(center.x, 0.02f, center.z);
    const Vec2 footprint(size.x, size.z);
    // A wide, faint one under a tight, dark one falls off more naturally than either alone.
    MeshBuilder builder;
    builder.Scale(carModel.scale.z * carModel.MeshRenderer().scale.z);
    builder.ShadowRect(ground, footprint * 0.95f, 0.55f, 0.2f).ShadowRect(ground, footprint * 0.82f, 0.28f, 0.3f);
    mesh = builder.Build();
}

}  // namespace torvane
