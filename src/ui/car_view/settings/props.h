// Colours and furnishings that the viewer's sets share.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene3d/mesh_builder.h"
#include "platform/scene3d/node3d.h"

namespace torvane::props {

inline constexpr std::uint32_t kInk = 0x1F2A44, kSlate = 0x4A5670, kSteel = 0xAEB8CA, kPaper = 0xF3F6FB;
inline constexpr std::uint32_t kTeal = 0x32A8B9, kGold = 0xFFC53D, kOrange = 0xFF8A3D, kRed = 0xEF5350;
inline constexpr std::uint32_t kLeaf = 0x45B25A, kWood = 0xC8935A, kLamplight = 0xFFF6D8;
inline constexpr std::array<std::uint32_t, 6> kFestive{kRed, kGold, kTeal, kPaper, 0xB45CF0, kOrange};

// The level point at a distance from the origin, in the direction of a yaw.
Vec3 Polar(float yawDegrees, float radius, float y = 0);

// A level ring facing up, blending from its inner colour to its outer one.
void AddRing(MeshBuilder& b, float y, float innerRadius, float outerRadius, Color inner, Color outer, int sides = 48);
// The round stage under the main car.
void AddStage(MeshBuilder& b, float radius, std::uint32_t side, std::uint32_t trim, std::uint32_t top);
void AddPottedPlant(MeshBuilder& b, Vec3 base, float size);
// A sagging line of pennants.
void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, int pennants);
// One of the game's drawings, hung upright.
void AddSign(Node3D& root, std::string_view art, Vec3 center, Vec2 size, float yaw);

}  // namespace torvane::props
