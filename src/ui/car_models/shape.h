// A Shape is a model under construction: loose convex facets that can still be mirrored, moved and
// printed on. It is a plain value, which the catalogue turns into a Mesh when it is finished.
#pragma once

#include <vector>

#include "platform/runtime/math.h"
#include "ui/car_models/model_slots.h"

namespace torvane {

struct Surface {
    Color color;
    int slot = kFixedSlot;
};

using Ring = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

struct Facet {
    Ring corners;  // Counter-clockwise seen from outside.
    Surface surface;

    Vec3 Normal() const;
};

// Where a print comes from. Its outline is in (x, y) for Front and Rear, (z, y) for Side and (x, z) for Top.
enum class PrintFrom { Front, Rear, Side, Top };

struct Shape {
    std::vector<Facet> facets;

    // Repeated corners are merged, and a facet without area is left out.
    void AddFacet(const Ring& corners, Surface surface);
    void Add(const Shape& other);
    // Adds `half` and its mirror image across x = 0.
    void AddPair(const Shape& half);
    // Joins two rows of equally many points with a band of facets.
    void AddBand(const Ring& from, const Ring& to, Surface surface);

    Shape Mirrored() const;
    Shape Moved(Vec3 offset) const;
    Shape Turned(float degrees, Vec3 axis) const;
    // The facets that lie wholly between two depths.
    Shape Between(float minZ, float maxZ) const;

    // A convex outline projected onto this shape like a sticker. Higher layers cover lower ones.
    Shape Print(PrintFrom from, const Outline& outline, Surface surface, int layer = 1) const;
};

// A closed solid through convex rings of equally many points, whichever way they wind.
Shape LoftShape(const std::vector<Ring>& rings, Surface surface);
// A box whose top is `topScale` times its base, in x and z.
Shape BoxShape(Vec3 centre, Vec3 size, Surface surface, Vec2 topScale = {1, 1});
Shape RodShape(Vec3 from, Vec3 to, float radius, Surface surface, int sides = 4);
// A convex (z, y) outline, extruded from one x to another.
Shape SlabShape(const Outline& outline, float fromX, float toX, Surface surface);

// One step of a turned profile; `surface` covers the band that ends at this step.
struct LatheStep {
    float radius;
    float x;
    Surface surface;
};
// Turns a profile about the x axis. Steps run from the back (-x) over the outside to the face (+x).
Shape LatheShape(const std::vector<LatheStep>& steps, int sides);

Outline RectOutline(float minU, float minV, float maxU, float maxV);
Outline OvalOutline(Vec2 centre, Vec2 radii, int sides = 8);

}  // namespace torvane
