/*
 * Builds solids from rings of points and projects flat outlines onto them. The order of a facet's
 * corners tells which side is outside, so LoftShape checks the sign of the volume and mirroring
 * reverses the corners. The transforms return changed copies. Print picks the facets that face it,
 * splits bent ones, clips each piece to the outline and lifts the result off the surface by
 * layers.
 */
#include "ui/car_models/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/scene3d/polygon.h"

namespace torvane {
namespace {

constexpr float kLayerGap = 0.006f;
// A print skips facets that it would only graze: it would smear over them and flicker.
constexpr float kLeastFacing = 0.2f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 OnCircle(float step, int sides) {
    const float angle = 2 * kPi * step / static_cast<float>(sides);
    return {std::cos(angle), std::sin(angle)};
}

struct Projection {
    Vec3 towards;
    int u;
    int v;
};

Projection ProjectionOf(PrintFrom from) {
    if (from == PrintFrom::Side) return {{1, 0, 0}, 2, 1};
    if (from == PrintFrom::Top) return {{0, 1, 0}, 0, 2};
    return {{0, 0, from == PrintFrom::Front ? 1 : -1}, 0, 1};
}

// Cuts the ring by one outline edge after another, keeping the inner side of each, which is why
// the outline must be convex. Its first three points give the winding, so either direction works,
// but they must not lie in one line.
Ring ClipToOutline(Ring corners, const Outline& outline, const Projection& projection) {
    const float winding = Cross(outline[1] - outline[0], outline[2] - outline[1]) > 0 ? 1.0f : -1.0f;
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const Vec2 along = outline[(edge + 1) % outline.size()] - outline[edge];
        const auto depth = [&](Vec3 p) {
            return winding * Cross(along, Vec2(p[projection.u], p[projection.v]) - outline[edge]);
        };
        Ring kept;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec3 a = corners[i];
            const Vec3 b = corners[(i + 1) % corners.size()];
            if (depth(a) >= 0) kept.push_back(a);
            // The edge crosses the cut, so the new corner goes where depth is 0: with depths 3 and
            // -1, 3/4 of the way to b. The signs differ, so the divisor is never 0.
            if ((depth(a) >= 0) != (depth(b) >= 0)) kept.push_back(glm::mix(a, b, depth(a) / (depth(a) - depth(b))));
        }
        corners = std::move(kept);
    }
    return corners;
}

// A twisted facet is drawn as triangles, and a print has to follow those to stay on top of it.
std::vector<Ring> FlatPieces(const Facet& facet) {
    const Ring& c = facet.corners;
    const Vec3 normal = facet.Normal();
    if (std::ranges::all_of(c, [&](Vec3 p) { return std::abs(glm::dot(p - c[0], normal)) < kLayerGap / 3; })) {
        return {c};
    }
    std::vector<Ring> pieces;
    for (const auto& [i, j, k] : Triangulate(c)) pieces.push_back({c[i], c[j], c[k]});
    return pieces;
}

template <typename Change>
Shape WithCorners(Shape shape, Change change) {
    for (Facet& facet : shape.facets) std::ranges::transform(facet.corners, facet.corners.begin(), change);
    return shape;
}

void TurnInsideOut(Shape& shape) {
    // The first corner stays, so that the facet is split into the same triangles.
    for (Facet& facet : shape.facets) std::reverse(facet.corners.begin() + 1, facet.corners.end());
}

// Repeats the first corner, so that AddBand also joins the last point to the first.
Ring Closed(Ring ring) {
    ring.push_back(ring.front());
    return ring;
}

}  // namespace

Vec3 Facet::Normal() const {
    return glm::normalize(AreaVector(corners));
}

void Shape::AddFacet(const Ring& corners, Surface surface) {
    // A corner that coincides with the next is dropped, and the last is compared with the first.
    // Where a band narrows to a point, its quads {a, b, tip, tip} thus become triangles.
    Ring distinct;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) > 1e-4f) distinct.push_back(corners[i]);
    }
    if (glm::length(AreaVector(distinct)) > 1e-5f) facets.push_back({std::move(distinct), surface});
}

void Shape::Add(const Shape& other) {
    facets.insert(facets.end(), other.facets.begin(), other.facets.end());
}

void Shape::AddPair(const Shape& half) {
    Add(half);
    Add(half.Mirrored());
}

void Shape::AddBand(const Ring& from, const Ring& to, Surface surface) {
    for (size_t i = 1; i < from.size(); ++i) AddFacet({from[i - 1], from[i], to[i], to[i - 1]}, surface);
}

Shape Shape::Mirrored() const {
    Shape mirrored = WithCorners(*this, [](Vec3 p) { return Vec3(-p.x, p.y, p.z); });
    TurnInsideOut(mirrored);
    return mirrored;
}

Shape Shape::Moved(Vec3 offset) const {
    return WithCorners(*this, [&](Vec3 p) { return p + offset; });
}

// Rodrigues' rotation formula, which needs an axis of length 1. Turning (0, 1, 0) by 90 degrees
// about +x gives (0, 0, 1).
Shape Shape::Turned(float degrees, Vec3 axis) const {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return WithCorners(
        *this, [&](Vec3 p) { return p * cos + glm::cross(axis, p) * sin + axis * glm::dot(axis, p) * (1 - cos); });
}

Shape Shape::Between(float minZ, float maxZ) const {
    Shape part;
    for (const Facet& facet : facets) {
        if (std::ranges::all_of(facet.corners, [&](Vec3 p) { return p.z >= minZ && p.z <= maxZ; })) {
            part.facets.push_back(facet);
        }
    }
    return part;
}

Shape Shape::Print(PrintFrom from, const Outline& outline, Surface surface, int layer) const {
    const Projection projection = ProjectionOf(from);
    Shape print;
    for (const Facet& facet : facets) {
        // The dot product is the cosine of the angle to the print's direction, so facets more than
        // about 78 degrees away are passed over.
        if (glm::dot(facet.Normal(), projection.towards) < kLeastFacing) continue;
        for (const Ring& piece : FlatPieces(facet)) print.AddFacet(ClipToOutline(piece, outline, projection), surface);
    }
    // The lift follows the print's direction, not each facet's normal, so neighbouring pieces stay
    // joined. Layer 2 sits 0.012 out.
    return print.Moved(projection.towards * kLayerGap * static_cast<float>(layer));
}

Shape LoftShape(const std::vector<Ring>& rings, Surface surface) {
    Shape solid;
    for (size_t i = 1; i < rings.size(); ++i) solid.AddBand(Closed(rings[i - 1]), Closed(rings[i]), surface);
    // The first cap is reversed to face away from the last one. The facets are now either all
    // right or all inside out, and the sign of the volume below tells which.
    solid.AddFacet(Ring(rings.front().rbegin(), rings.front().rend()), surface);
    solid.AddFacet(rings.back(), surface);

    float volume = 0;
    for (const Facet& facet : solid.facets)
        volume += glm::dot(facet.corners[0] - rings[0][0], AreaVector(facet.corners));
    if (volume < 0) TurnInsideOut(solid);
    return solid;
}

Shape BoxShape(Vec3 centre, Vec3 size, Surface surface, Vec2 topScale) {
    const auto level = [&](float y, Vec2 scale) {
        const float x = size.x * scale.x / 2;
        const float z = size.z * scale.y / 2;
        return Ring{{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}};
    };
    return LoftShape({level(-size.y / 2, {1, 1}), level(size.y / 2, topScale)}, surface).Moved(centre);
}

Shape RodShape(Vec3 from, Vec3 to, float radius, Surface surface, int sides) {
    const Vec3 along = glm::normalize(to - from);
    // Any vector not parallel to the rod can span its cross-section; y replaces x when the rod
    // runs nearly along x, where the cross product would shrink towards zero. The rod's ends must
    // differ.
    const Vec3 u = glm::normalize(glm::cross(along, std::abs(along.x) > 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    const Vec3 v = glm::cross(along, u);
    std::vector<Ring> ends(2);
    for (const Vec2 p : OvalOutline({0, 0}, {radius, radius}, sides)) {
        ends[0].push_back(from + u * p.x + v * p.y);
        ends[1].push_back(to + u * p.x + v * p.y);
    }
    return LoftShape(ends, surface);
}

Shape SlabShape(const Outline& outline, float fromX, float toX, Surface surface) {
    std::vector<Ring> sides(2);
    for (const Vec2 p : outline) {
        sides[0].emplace_back(fromX, p.y, p.x);
        sides[1].emplace_back(toX, p.y, p.x);
    }
    return LoftShape(sides, surface);
}

Shape LatheShape(const std::vector<LatheStep>& steps, int sides) {
    const auto circle = [&](const LatheStep& step) {
        Ring ring;
        for (int i = 0; i < sides; ++i) ring.emplace_back(step.x, OnCircle(static_cast<float>(i), sides) * step.radius);
        return ring;
    };
    Shape solid;
    // The loop starts at the second step, so the first one's surface is never used. Two steps at
    // the same x, one with radius 0, become a single flat facet, reversed at the back to face -x;
    // all else becomes a band.
    for (size_t i = 1; i < steps.size(); ++i) {
        const LatheStep& before = steps[i - 1];
        const LatheStep& step = steps[i];
        if (step.radius == 0 && step.x == before.x) {
            solid.AddFacet(circle(before), step.surface);
        } else if (before.radius == 0 && step.x == before.x) {
            const Ring back = circle(step);
            solid.AddFacet(Ring(back.rbegin(), back.rend()), step.surface);
        } else {
            solid.AddBand(Closed(circle(before)), Closed(circle(step)), step.surface);
        }
    }
    return solid;
}

Outline RectOutline(float minU, float minV, float maxU, float maxV) {
    return {{minU, minV}, {maxU, minV}, {maxU, maxV}, {minU, maxV}};
}

Outline OvalOutline(Vec2 centre, Vec2 radii, int sides) {
    Outline oval;
    // Half a step of offset turns flat edges to the axes: with 4 sides and equal radii the corners
    // lie at 45, 135, 225 and 315 degrees, an upright square.
    for (int i = 0; i < sides; ++i) oval.push_back(centre + OnCircle(static_cast<float>(i) + 0.5f, sides) * radii);
    return oval;
}

}  // namespace torvane
