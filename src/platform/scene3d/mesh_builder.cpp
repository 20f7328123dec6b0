/*
 * Builds a mesh face by face from simple shapes. Solids are described as rings of points that Loft
 * joins into walls and caps; these and the flat shapes end in AddFace, which places the corners
 * with the pen's transform, gives them one normal and files the triangles under the pen's slot.
 * The pen is the state that all calls share, so colour, slot and transform have to be set before
 * the shape that needs them. Whole meshes come in through AddCopy instead, and Build hands over
 * the result and starts afresh.
 */
#include "platform/scene3d/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene3d/polygon.h"

namespace torvane {
namespace {

using Ring = MeshBuilder::Ring;
using Outline = MeshBuilder::Outline;

constexpr std::uint32_t kShadowRgb = 0x1F2A44;
constexpr float kSmallestArea = 1e-9f;

// A level ring, counter-clockwise seen from above. It starts half a step round, so that four sides make a square.
Ring Ellipse(Vec3 center, Vec2 radii, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Four sides have their corners at 45, 135, 225 and 315 degrees. The radius reaches to the
        // corners, so a square of radius 1 has sides of 1.41.
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        ring.push_back(center + Vec3(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y));
    }
    return ring;
}

// Only x and z of the center count; callers pass the height on separately.
Outline Rectangle(Vec3 center, Vec2 size) {
    const Vec2 low = Vec2(center.x, center.z) - size * 0.5f;
    const Vec2 high = low + size;
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

// A floor plan at a height, counter-clockwise seen from above.
Ring Level(const Outline& plan, float y) {
    Ring ring;
    for (Vec2 point : plan) ring.emplace_back(point.x, y, point.y);
    // Callers may list a plan either way round; the sign of the upward area tells which it was.
    if (AreaVector(ring).y < 0) std::ranges::reverse(ring);
    return ring;
}

Ring Reversed(Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

// Positive if the faces enclose their volume with their outsides out.
float SignedVolume(const std::vector<Ring>& faces) {
    float volume = 0;
    // Adds up pyramids from one corner of the solid to each face. In a cube, the three faces
    // through that corner give nothing and the other three decide the sign.
    for (const Ring& face : faces) volume += glm::dot(AreaVector(face), face[0] - faces[0][0]) / 3;
    return volume;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    pen.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    pen.slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Unlit(bool unlit) {
    pen.unlit = unlit;
    return *this;
}

// Saves the whole pen, with its transform as well as its colour, slot and lighting.
MeshBuilder& MeshBuilder::Push() {
    savedPens.push_back(pen);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (savedPens.empty()) throw std::logic_error("MeshBuilder: Pop without Push");
    pen = savedPens.back();
    savedPens.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Translate(Vec3 offset) {
    return Transform(glm::translate(glm::mat4(1), offset));
}

MeshBuilder& MeshBuilder::RotateX(float degrees) {
    return Transform(glm::rotate(glm::mat4(1), glm::radians(degrees), Vec3(1, 0, 0)));
}

MeshBuilder& MeshBuilder::RotateY(float degrees) {
    return Transform(glm::rotate(glm::mat4(1), glm::radians(degrees), Vec3(0, 1, 0)));
}

MeshBuilder& MeshBuilder::RotateZ(float degrees) {
    return Transform(glm::rotate(glm::mat4(1), glm::radians(degrees), Vec3(0, 0, 1)));
}

MeshBuilder& MeshBuilder::Scale(Vec3 factors) {
    return Transform(glm::scale(glm::mat4(1), factors));
}

MeshBuilder& MeshBuilder::Transform(const glm::mat4& matrix) {
    // Multiplied on the right, so the call nearest to the shape acts first: after Translate by 1
    // and Scale by 2 along x, a point at 1 goes to 2 and then to 3.
    pen.transform *= matrix;
    // Taken from the whole product, so that a second mirroring cancels the first.
    pen.mirrored = glm::determinant(glm::mat3(pen.transform)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    return Polygon({a, b, c});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return Polygon({a, b, c, d});
}

MeshBuilder& MeshBuilder::GradientQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color alongAB, Color alongCD) {
    // One see-through end puts the whole quad among the see-through triangles. A quad without area
    // gives null and has no corners to colour.
    if (MeshVertex* corners = AddFace({a, b, c, d}, alongAB.a < 1 || alongCD.a < 1)) {
        corners[0].color = corners[1].color = alongAB;
        corners[2].color = corners[3].color = alongCD;
    }
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    AddFace(corners, pen.color.a < 1);
    return *this;
}

MeshBuilder& MeshBuilder::Ground(Vec3 center, Vec2 size) {
    return GroundPolygon(Rectangle(center, size), center.y);
}

MeshBuilder& MeshBuilder::GroundPolygon(const Outline& outline, float y) {
    return Polygon(Level(outline, y));
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    return Polygon(Ellipse(center, Vec2(radius), sides));
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size) {
    const Vec3 across(size.x / 2, 0, 0);
    const Vec3 up(0, size.y / 2, 0);
    const Ring face{center - across - up, center + across - up, center + across + up, center - across + up};
    if (MeshVertex* corners = AddFace(face, pen.color.a < 1)) {
        // Picture coordinates run downwards, so the lower corners get 1. The fourth corner keeps
        // its default of (0, 0), the picture's top left.
        corners[0].uv = Vec2(0, 1);
        corners[1].uv = Vec2(1, 1);
        corners[2].uv = Vec2(1, 0);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    return ExtrudePlan(Rectangle(center, {size.x, size.z}), center.y - size.y / 2, center.y + size.y / 2);
}

// Stands on `base` and has no underside: the loft leaves out both caps, and the top is added back
// by itself.
MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size) {
    const Outline plan = Rectangle(base, {size.x, size.z});
    const Ring top = Level(plan, base.y + size.y);
    return Loft({Level(plan, base.y), top}, false).Polygon(top);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A bevel can take at most half of the shortest side. For a size of (2, 1, 2), 0.8 becomes
    // 0.5; the upright sides then shrink to nothing, and AddFace drops them.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 in = half - bevel;
    // With `out` at 0 the eight points fall together in pairs and make a rectangle. They stay
    // eight so that Loft can match them with the wider rings.
    const auto octagon = [&](float y, float out) {
        Ring ring{{in.x, y, in.z + out},   {in.x + out, y, in.z},   {in.x + out, y, -in.z}, {in.x, y, -in.z - out},
                  {-in.x, y, -in.z - out}, {-in.x - out, y, -in.z}, {-in.x - out, y, in.z}, {-in.x, y, in.z + out}};
        for (Vec3& point : ring) point += center;
        return ring;
    };
    return Loft({octagon(-half.y, 0), octagon(-in.y, bevel), octagon(in.y, bevel), octagon(half.y, 0)});
}

MeshBuilder& MeshBuilder::ExtrudeProfile(const Outline& profile, float fromX, float toX) {
    std::vector<Ring> sides(2);
    for (Vec2 point : profile) {
        // The profile's x runs along z, and its y stays the height.
        sides[0].emplace_back(fromX, point.y, point.x);
        sides[1].emplace_back(toX, point.y, point.x);
    }
    return Loft(sides);
}

MeshBuilder& MeshBuilder::ExtrudePlan(const Outline& plan, float fromY, float toY) {
    return Loft({Level(plan, fromY), Level(plan, toY)});
}

// Point i of a ring is joined to point i of the next, so the rings have to start at matching
// places and run the same way round, or the walls twist. Which way round that is does not matter.
MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, bool capped) {
    const auto fits = [&](const Ring& ring) { return ring.size() >= 3 && ring.size() == rings[0].size(); };
    if (rings.size() < 2 || !std::ranges::all_of(rings, fits)) {
        throw std::invalid_argument("MeshBuilder: a loft needs two or more rings with equally many points");
    }

    std::vector<Ring> faces;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const std::size_t next = (i + 1) % rings[r].size();
            faces.push_back({rings[r - 1][i], rings[r - 1][next], rings[r][next], rings[r][i]});
        }
    }
    // Both caps go in even if they are not wanted, because the volume's sign needs a closed solid.
    // Being last, they are easy to take off again: two rings of four points give six faces, or
    // four uncapped.
    faces.push_back(Reversed(rings.front()));
    faces.push_back(rings.back());

    const bool insideOut = SignedVolume(faces) < 0;
    if (!capped) faces.resize(faces.size() - 2);
    for (const Ring& face : faces) Polygon(insideOut ? Reversed(face) : face);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& outline, int sides, bool capped) {
    std::vector<Ring> rings;
    // A radius of 0 puts all points of a ring in one place. The walls there become triangles, and
    // a cap there has no area and is dropped, which is how cones and spheres close.
    for (Vec2 point : outline) rings.push_back(Ellipse(base + Vec3(0, point.y, 0), Vec2(point.x), sides));
    return Loft(rings, capped);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides, bool capped) {
    return Lathe(base, {{radius, 0}, {radius, height}}, sides, capped);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides) {
    return Lathe(base, {{radius, 0}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, int sides) {
    // Without a length there is no direction to normalize.
    if (from == to) return *this;
    const Vec3 along = glm::normalize(to - from);
    // A nearly upright rod is crossed with z instead of y, since the cross product of almost
    // parallel vectors is close to zero.
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(0, 0, 1)));
    // Takes y along the rod and the origin to `from`. The axes are right-handed, so the frame does
    // not mirror; for a rod straight up from the origin it is the identity.
    const glm::mat4 frame({across, 0}, {along, 0}, {glm::cross(across, along), 0}, {from, 1});
    return Push().Transform(frame).Cylinder(Vec3(0), radius, glm::distance(from, to), sides).Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides, int bands) {
    Outline outline{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        // Runs from the bottom pole to the top one. Four bands give rings at 45, 90 and 135
        // degrees between the two poles.
        const float angle = std::numbers::pi_v<float> * static_cast<float>(band) / static_cast<float>(bands);
        outline.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
    }
    outline.emplace_back(0, radius);
    return Lathe(center, outline, sides);
}

MeshBuilder& MeshBuilder::GableRoof(Vec3 base, Vec3 size, float hip) {
    const auto gable = [&](float side) {
        const float x = side * size.x / 2;
        // The ridge runs along x, and `hip` draws both its ends inwards: a roof 4 wide with a hip
        // of 1 has its ridge from -1 to 1.
        return Ring{base + Vec3(x, 0, -size.z / 2), base + Vec3(x - side * hip, size.y, 0),
                    base + Vec3(x, 0, size.z / 2)};
    };
    return Loft({gable(-1), gable(1)});
}

MeshBuilder& MeshBuilder::ShadowBlob(Vec3 center, Vec2 radii, float opacity, int sides) {
    return AddShadow(Ellipse(center, radii * 0.55f, sides), Ellipse(center, radii, sides), opacity);
}

MeshBuilder& MeshBuilder::ShadowRect(Vec3 center, Vec2 size, float softness, float opacity) {
    return ShadowPolygon(Rectangle(center, size), center.y, softness, opacity);
}

MeshBuilder& MeshBuilder::ShadowPolygon(const Outline& outline, float y, float softness, float opacity) {
    Ring corners = Level(outline, y);
    // A point that repeats the one before it in the list would make an edge without a direction.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    // Points away from the shape only because Level has put the corners counter-clockwise seen
    // from above.
    const auto outwards = [](Vec3 from, Vec3 to) { return glm::normalize(glm::cross(to - from, Vec3(0, 1, 0))); };

    // Each corner fans out along both its edges' normals, which rounds the rim.
    Ring core;
    Ring rim;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 before = corners[(i + corners.size() - 1) % corners.size()];
        const Vec3 after = corners[(i + 1) % corners.size()];
        // A square gives eight points in each ring: four quads along the edges, and four that
        // narrow to triangles at the corners, where two core points are the same.
        for (Vec3 direction : {outwards(before, corners[i]), outwards(corners[i], after)}) {
            core.push_back(corners[i]);
            rim.push_back(corners[i] + direction * softness);
        }
    }
    return AddShadow(core, rim, opacity);
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    return AddCopy(other, nullptr);
}

MeshBuilder& MeshBuilder::AppendTinted(const Mesh& other, const std::vector<Color>& slotTints) {
    return AddCopy(other, &slotTints);
}

// Leaves the builder empty with a default pen, ready for another mesh. Pens still saved by Push
// are dropped.
MeshRef MeshBuilder::Build() {
    pen = {};
    savedPens.clear();
    // The lists grew by doubling. A finished mesh may live as long as the game, so it keeps only what it holds.
    mesh.vertices.shrink_to_fit();
    for (MeshPart& part : mesh.parts) part.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

// Returns the face's first vertex, with the others after it in the order of `corners`, or null if
// the face has no area. The pointer holds only until more vertices are added. Faces never share
// vertices, which keeps their edges sharp and each vertex in a single part.
MeshVertex* MeshBuilder::AddFace(const Ring& corners, bool translucent) {
    Ring placed;
    placed.reserve(corners.size());
    for (Vec3 corner : corners) placed.emplace_back(pen.transform * glm::vec4(corner, 1));
    const Vec3 area = AreaVector(placed);
    if (glm::length(area) < kSmallestArea) return nullptr;

    // Mirroring turns the placed corners the other way round, so their area points inwards and is
    // negated. AddTriangle swaps two corners for the same reason.
    const Vec3 normal = pen.unlit ? Vec3(0) : glm::normalize(pen.mirrored ? -area : area);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec3 position : placed) AddVertex({.position = position, .normal = normal, .color = pen.color});
    MeshPart& part = PartFor(pen.slot, translucent);
    for (auto [a, b, c] : Triangulate(placed)) AddTriangle(part, first + a, first + b, first + c);
    return &mesh.vertices[first];
}

std::uint32_t MeshBuilder::AddVertex(const MeshVertex& vertex) {
    mesh.bounds.Include(vertex.position);
    mesh.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(MeshPart& part, std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    if (pen.mirrored) std::swap(b, c);
    part.indices.insert(part.indices.end(), {a, b, c});
}

// Parts stand in the order of their first use. Adding a part may move the others, so the reference
// should not be kept past the next call.
MeshPart& MeshBuilder::PartFor(int slot, bool translucent) {
    for (MeshPart& part : mesh.parts) {
        if (part.slot == slot && part.translucent == translucent) return part;
    }
    return mesh.parts.emplace_back(MeshPart{slot, translucent, {}});
}

MeshBuilder& MeshBuilder::AddShadow(const Ring& core, const Ring& rim, float opacity) {
    const Color dark = Color::Hex(kShadowRgb).WithAlpha(opacity);
    Push().Unlit().Paint(dark).Polygon(core);
    for (std::size_t i = 0; i < core.size(); ++i) {
        const std::size_t next = (i + 1) % core.size();
        // Goes back along the core and forward along the rim, so that the strip faces up like the
        // core. The first two corners are the dark ones.
        GradientQuad(core[next], core[i], rim[i], rim[next], dark, dark.WithAlpha(0));
    }
    return Pop();
}

// Of the pen, only the transform matters here, and the slot if there are tints; vertices keep
// their own colours and lighting.
MeshBuilder& MeshBuilder::AddCopy(const Mesh& other, const std::vector<Color>* slotTints) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling:
    // scaled by 2 along x, a normal along (1, 1, 0) turns to (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(pen.transform)));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = pen.transform * glm::vec4(vertex.position, 1);
        // A zero normal marks an unlit surface and stays zero; it could not be normalized.
        if (vertex.normal != PackedNormal()) vertex.normal = glm::normalize(normalMatrix * Vec3(vertex.normal));
        AddVertex(vertex);
    }
    for (const MeshPart& source : other.parts) {
        // With tints, everything goes into the pen's slot, and the colours alone tell the old
        // slots apart.
        MeshPart& part = PartFor(slotTints ? pen.slot : source.slot, source.translucent);
        const std::vector<std::uint32_t>& indices = source.indices;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            AddTriangle(part, first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
        // A slot past the end of the list keeps its own colours.
        if (!slotTints || std::cmp_greater_equal(source.slot, slotTints->size())) continue;
        const Color tint = (*slotTints)[source.slot];
        for (std::uint32_t index : indices) {
            // Read from the source, not from the copy: triangles share vertices, and an index that
            // comes up three times must still be tinted once. A channel of 0.8 under a tint of 0.5
            // ends at 0.4 each time.
            const Color own = other.vertices[index].color;
            mesh.vertices[first + index].color = Color{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a};
        }
    }
    return *this;
}

}  // namespace torvane
