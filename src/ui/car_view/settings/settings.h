// The three sets in which the car viewer shows a car, and the props that go with them. Each is built around the origin,
// where the main car stands; the camera starts on the -z side, so +x is the picture's left.
#pragma once

#include "platform/scene3d/mesh.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

// The height of the garage's turntable and of the show hall's centre stage.
inline constexpr float kStageHeight = 0.29f;

void BuildGarageRoom(Node3D& root);

inline constexpr int kMarketBays = 6;
inline constexpr Color kMarketSky = Color::Hex(0xBFE6F7);
void BuildMarketLot(Node3D& root);
// Where a neighbouring offer is parked, and which way it faces.
Vec3 MarketBayPosition(int bay);
float MarketBayYaw(int bay);

inline constexpr int kShowPodiums = 11;
inline constexpr float kPodiumHeight = 0.196f;
// Podiums lean forward a little, to show off what stands on them.
inline constexpr float kPodiumTilt = 2.11f;
void BuildShowHall(Node3D& root);
// Where a podium stands, and which way its car faces.
Vec3 PodiumPosition(int podium);
float PodiumYaw(int podium);

// A can, upright on the origin, whose nozzle points along +z. The label's slot takes the colour of the paint.
inline constexpr int kSprayLabelSlot = 1;
inline constexpr Vec3 kSprayNozzle{0, 0.335f, 0.03f};
MeshRef BuildSprayCan();

}  // namespace torvane
