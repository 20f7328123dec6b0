// The meshes of the ship and of the containers on the quay. Both lie along x; the bow and the doors face -x.
#pragma once

#include "platform/scene3d/mesh.h"

namespace torvane {

inline constexpr Vec3 kQuayBoxSize{6, 2.6f, 2.5f};
// Above the waterline, which is the ship's y = 0.
inline constexpr float kShipDeckHeight = 2.4f;

MeshRef BuildShip();
MeshRef BuildShipCargo();

// Hollow, with a few crates inside.
MeshRef BuildQuayBox(Color color);
// Hinged at the origin, and reaching towards +z for a `side` of 1 or towards -z for -1.
MeshRef BuildQuayBoxDoor(Color color, float side);
// The darkness just behind the doors.
MeshRef BuildQuayBoxShade();

}  // namespace torvane
