// Builds flat-shaded meshes from simple solids. Like a pen, it has a current colour, material slot and transform:
//
//     MeshBuilder b;
//     b.Paint(0xF2E3C6).Block({0, 0, 0}, {6, 3, 4}).Paint(0xE2654B).GableRoof({0, 3, 0}, {6.6f, 1.8f, 4.6f});
//     b.Push().Translate({5, 0, 0}).RotateY(30).Paint(0x3DB54A).Cone({0, 1, 0}, 1.2f, 3).Pop();
//     MeshRef house = b.Build();
//
// Only the outside of a face is drawn. Solids work that out for themselves, also under a mirroring transform; single
// faces list their corners counter-clockwise as seen from outside. Angles are degrees.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/scene3d/mesh.h"

namespace torvane {

class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    // The colour of what follows; the slot's material tints it. An alpha below 1 makes it see-through.
    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(std::uint32_t rgb) { return Paint(Color::Hex(rgb)); }
    // The material slot of what follows; 0 at first.
    MeshBuilder& Slot(int slot);
    // Unlit faces show their colour as it is, whichever way they face (lamps, sky).
    MeshBuilder& Unlit(bool unlit = true);

    // Push remembers the transform, colour, slot and lighting; Pop returns to them.
    MeshBuilder& Push();
    MeshBuilder& Pop();
    MeshBuilder& Translate(Vec3 offset);
    MeshBuilder& RotateX(float degrees);
    MeshBuilder& RotateY(float degrees);  // 90 turns +z to +x.
    MeshBuilder& RotateZ(float degrees);
    MeshBuilder& Scale(Vec3 factors);
    MeshBuilder& Scale(float factor) { return Scale(Vec3(factor)); }
    MeshBuilder& Transform(const glm::mat4& matrix);
    // Runs `add` twice, the second time mirrored in x: both sides of a car from one description.
    template <class Add>
    MeshBuilder& Mirrored(Add add) {
        Push();
        add();
        Pop().Push().Scale({-1, 1, 1});
        add();
        return Pop();
    }

    // Single faces.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    // A quad that blends from one colour along a-b to another along c-d.
    MeshBuilder& GradientQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color alongAB, Color alongCD);
    // A roughly flat face, convex or concave.
    MeshBuilder& Polygon(const Ring& corners);
    // Faces looking up; sizes and outlines are (x, z), in either winding.
    MeshBuilder& Ground(Vec3 center, Vec2 size);
    MeshBuilder& GroundPolygon(const Outline& outline, float y);
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 16);
    // An upright rectangle facing +z, which shows the whole of its material's picture if that has one.
    MeshBuilder& Panel(Vec3 center, Vec2 size);

    // Solids.
    MeshBuilder& Box(Vec3 center, Vec3 size);
    // A box standing on `base`, without the underside that nobody sees.
    MeshBuilder& Block(Vec3 base, Vec3 size);
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel);
    // A side profile of (z, y) points, pulled across from one x to another.
    MeshBuilder& ExtrudeProfile(const Outline& profile, float fromX, float toX);
    // A floor plan of (x, z) points, pulled up from one y to another.
    MeshBuilder& ExtrudePlan(const Outline& plan, float fromY, float toY);
    // A skin over closed rings with equally many points, in either winding.
    MeshBuilder& Loft(const std::vector<Ring>& rings, bool capped = true);
    // An outline of (radius, y) points, from the bottom up, turned about the upright through `base`. Without its caps,
    // for one whose top lies under something wider: its pixels would all be drawn over.
    MeshBuilder& Lathe(Vec3 base, const Outline& outline, int sides = 10, bool capped = true);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 10, bool capped = true);
    MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 8);
    // A cylinder between two points: axles, rails, ropes, limbs.
    MeshBuilder& Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 8, int bands = 5);
    // The ridge runs along x; a `hip` pulls both its ends in by that much.
    MeshBuilder& GableRoof(Vec3 base, Vec3 size, float hip = 0);

    // Soft shadows, to be laid a little above the ground: an ellipse fading towards its rim, and a rectangle or convex
    // (x, z) outline that is evenly dark inside and fades over `softness` metres outside.
    MeshBuilder& ShadowBlob(Vec3 center, Vec2 radii, float opacity = 0.3f, int sides = 10);
    MeshBuilder& ShadowRect(Vec3 center, Vec2 size, float softness, float opacity = 0.3f);
    MeshBuilder& ShadowPolygon(const Outline& outline, float y, float softness, float opacity = 0.3f);

    // Copies a mesh in under the current transform, with its own colours and slots.
    MeshBuilder& Append(const Mesh& other);
    // Copies a mesh into the current slot, each of its slots tinted by the colour of that index (white if there is
    // none): a parked car baked into the scenery.
    MeshBuilder& AppendTinted(const Mesh& other, const std::vector<Color>& slotTints);

    bool IsEmpty() const { return mesh.vertices.empty(); }
    int TriangleCount() const { return mesh.TriangleCount(); }
    // Hands over what was built and starts afresh.
    MeshRef Build();

private:
    struct Pen {
        glm::mat4 transform{1};
        bool mirrored = false;
        Color color = Color::White();
        int slot = 0;
        bool unlit = false;
    };

    // Adds a face and returns its vertices, in the order given, for the caller to touch up; null if it has no area.
    MeshVertex* AddFace(const Ring& corners, bool translucent);
    std::uint32_t AddVertex(const MeshVertex& vertex);
    void AddTriangle(MeshPart& part, std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    MeshPart& PartFor(int slot, bool translucent);
    MeshBuilder& AddShadow(const Ring& core, const Ring& rim, float opacity);
    MeshBuilder& AddCopy(const Mesh& other, const std::vector<Color>* slotTints);

    Mesh mesh;
    Pen pen;
    std::vector<Pen> savedPens;
};

}  // namespace torvane
