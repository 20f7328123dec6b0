/*
 * Supplies the pieces that several sets share. Most add geometry to the caller's MeshBuilder and
 * leave building the mesh to the caller, while AddSign adds a finished node to the scene.
 */
#include "ui/car_view/settings/props.h"

#include "platform/graphics/picture.h"
#include "platform/scene3d/mesh_node.h"
#include "ui/car_view/settings/settings.h"

namespace torvane::props {

// Yaw 0 points along +z and 90 along +x. A negative radius gives the point on the opposite side.
Vec3 Polar(float yawDegrees, float radius, float y) {
    const float angle = glm::radians(yawDegrees);
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// An inner radius of 0 makes a full disc, as the two inner corners of each quad then meet at the
// centre.
void AddRing(MeshBuilder& b, float y, float innerRadius, float outerRadius, Color inner, Color outer, int sides) {
    const float step = 360.0f / sides;
    for (int i = 0; i < sides; ++i) {
        const float from = (i + 0.5f) * step;
        b.GradientQuad(Polar(from + step, innerRadius, y), Polar(from, innerRadius, y), Polar(from, outerRadius, y),
                       Polar(from + step, outerRadius, y), inner, outer);
    }
}

void AddStage(MeshBuilder& b, float radius, std::uint32_t side, std::uint32_t trim, std::uint32_t top) {
    constexpr int kSides = 48;
    AddRing(b, 0.03f, radius, radius + 0.7f, Color::Hex(kInk, 0.3f), Color::Hex(kInk, 0));
    // The top first, so that the trim's top under it fails the depth test before it is shaded.
    AddRing(b, kStageHeight, 0, radius - 0.2f, Color::Hex(top).Lighter(0.6f), Color::Hex(top));
    // The trim covers the side's top.
    b.Paint(side).Lathe(Vec3(0), {{radius + 0.1f, 0}, {radius + 0.1f, 0.06f}, {radius, 0.08f}, {radius, 0.2f}}, kSides,
                        /*capped=*/false);
    // The trim ends 0.01 below the stage's top, so the two flat surfaces do not flicker. Being
    // wider than the top disc, it shows as a border around it.
    b.Paint(trim).Lathe(Vec3(0), {{radius + 0.04f, 0.2f}, {radius - 0.04f, kStageHeight - 0.01f}}, kSides);
    b.Push().Unlit().Paint(kLamplight);
    for (int lamp = 0; lamp < 24; ++lamp) {
        b.Push().RotateY(lamp * 15.0f).Panel({0, 0.14f, radius + 0.01f}, {0.2f, 0.05f}).Pop();
    }
    b.Pop();
}

void AddPottedPlant(MeshBuilder& b, Vec3 base, float size) {
    b.Push().Translate(base).Scale(size).ShadowBlob({0, 0.03f, 0}, {0.55f, 0.55f}, 0.25f, 8);
    b.Paint(kPaper).Lathe(Vec3(0), {{0.22f, 0}, {0.32f, 0.5f}}, 6);
    b.Paint(0x8A5A3B).Cylinder({0, 0.5f, 0}, 0.04f, 0.5f, 4);
    b.Paint(kLeaf).Sphere({0, 1.15f, 0}, 0.45f, 6, 4).Paint(0x68C96B).Sphere({0.08f, 1.62f, 0}, 0.3f, 6, 3);
    b.Pop();
}

void AddBunting(MeshBuilder& b, Vec3 from, Vec3 to, int pennants) {
    const float sag = glm::distance(from, to) * 0.06f;
    const auto along = [&](float step) {
        const float t = step / pennants;
        // The term 4t(1 - t) is 0 at both ends and 1 in the middle, so the line meets its end
        // points and hangs lowest halfway: a span of 8 sags by 0.48.
        return Lerp(from, to, t) - kUp * (4 * t * (1 - t) * sag);
    };
    b.Push().Unlit();
    for (int i = 0; i < pennants; ++i) {
        const Vec3 left = along(i);
        const Vec3 right = along(i + 1.0f);
        const Vec3 tip = (left + right) / 2.0f - kUp * glm::distance(left, right) * 0.85f;
        // The same triangle is added in both windings, so that a pennant shows from either side.
        b.Paint(kFestive[i % kFestive.size()]).Triangle(left, tip, right).Triangle(right, tip, left);
    }
    b.Pop();
}

void AddSign(Node3D& root, std::string_view art, Vec3 center, Vec2 size, float yaw) {
    // The picture is set on a node's material, so a sign needs a node of its own and cannot join
    // the caller's mesh.
    const MeshRef panel = MeshBuilder().Unlit().Panel(Vec3(0), size).Build();
    root.Add<MeshNode>(panel, center, Vec3(0, yaw, 0)).MaterialAt().picture = Art(art);
}

}  // namespace torvane::props
