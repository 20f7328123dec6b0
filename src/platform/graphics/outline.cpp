/*
 * Builds closed outlines and turns them into triangles whose edges fade out softly. AddEdge lays a
 * pair of vertices at each point, a solid one on the filled side and a clear one beyond it, and
 * joins the pairs into a ring one unit wide. AddOutline and AddBand then fill between the solid
 * vertices, relying on the pairs being consecutive in the batch.
 */
#include "platform/graphics/outline.h"

namespace torvane {
namespace {

// How far, in pixels, a straight piece may stray from its arc.
constexpr float kArcTolerance = 0.12f;

// Across the edge from a point to the nearest distinct one, in the direction of `step`.
Vec2 EdgeNormal(const Outline& outline, int index, int step) {
    // Points closer than 0.01 count as one, as at the corners of a RoundedOutline of radius 0.
    // Adding count keeps the index from going negative when stepping back.
    const int count = static_cast<int>(outline.size());
    for (int distance = 1; distance < count; ++distance) {
        const Vec2 edge =
            (outline[(index + step * distance + count) % count] - outline[index]) * static_cast<float>(step);
        if (glm::dot(edge, edge) > 1e-4f) return glm::normalize(Vec2(edge.y, -edge.x));
    }
    return Vec2(0);
}

// The sign of the area, which tells whether EdgeNormal points outwards (1) or inwards (-1).
// AddEdge thus takes outlines that run either way round.
float Winding(const Outline& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1] - outline[0], b = outline[i] - outline[0];
        area += a.x * b.y - a.y * b.x;
    }
    return area >= 0 ? 1.0f : -1.0f;
}

// Adds the fade along an outline, outwards for `side` 1 and inwards for -1. The solid vertex of point i is then at the
// returned index + 2 * i.
unsigned AddEdge(TriangleBatch& batch, const Outline& outline, float side, const Paint& paint) {
    const auto count = static_cast<unsigned>(outline.size());
    const float reach = 0.5f * side * Winding(outline);
    unsigned first = 0;
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 mean = (EdgeNormal(outline, i, -1) + EdgeNormal(outline, i, 1)) / 2.0f;
        // Dividing by the squared length moves both edges by the full reach: at a right angle the
        // normals (0, -1) and (1, 0) give (1, -1). The floor of 0.25 keeps a sharp point's offset
        // within twice the reach.
        const Vec2 offset = mean / std::max(glm::dot(mean, mean), 0.25f) * reach;
        const unsigned solid = batch.Add(paint(outline[i] - offset));
        BatchVertex clear = paint(outline[i]);
        clear.position += offset;
        clear.color = Pixel(0);
        batch.Add(clear);
        if (i == 0) first = solid;
    }
    for (unsigned i = 0; i < count; ++i) {
        const unsigned here = first + 2 * i, next = first + 2 * ((i + 1) % count);
        batch.AddQuad(here, here + 1, next + 1, next);
    }
    return first;
}

}  // namespace

// A piece spanning an angle strays from its arc by about radius * angle² / 8. For radius 24 and 90
// degrees the step is 0.2, and 1.571 / 0.2 rounds up to 8 pieces.
int SegmentsFor(float pixelRadius, float degrees) {
    const float step = std::sqrt(8 * kArcTolerance / std::max(pixelRadius, 1.0f));
    return static_cast<int>(std::clamp(std::ceil(glm::radians(std::abs(degrees)) / step), 1.0f, 256.0f));
}

// Angle 0 points to smaller y and 90 to larger x. Both ends are added, so there are segments + 1
// points; segments must be at least 1.
void AppendArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float sweepDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(fromDegrees + sweepDegrees * i / segments);
        outline.push_back(center + Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
}

Outline RoundedOutline(const Rect& rect, float radius, int cornerSegments) {
    const Rect centers = rect.Inset(radius);
    Outline outline;
    AppendArc(outline, {centers.Max().x, centers.y}, radius, 0, 90, cornerSegments);
    AppendArc(outline, centers.Max(), radius, 90, 90, cornerSegments);
    AppendArc(outline, {centers.x, centers.Max().y}, radius, 180, 90, cornerSegments);
    AppendArc(outline, centers.Min(), radius, 270, 90, cornerSegments);
    return outline;
}

Outline Transformed(Outline outline, const Transform2D& transform) {
    for (Vec2& point : outline) point = transform.Apply(point);
    return outline;
}

// Needs at least one point. The margin of 1 holds the fade, which reaches half a unit beyond a
// straight edge and at most one at a sharp corner.
Rect BoundsOf(const Outline& outline) {
    Vec2 min = outline.front(), max = min;
    for (const Vec2 point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max).Inset(-1);
}

void AddOutline(TriangleBatch& batch, const Outline& outline, Filling filling, const Paint& paint) {
    const unsigned first = AddEdge(batch, outline, 1, paint);
    const unsigned last = first + 2 * (static_cast<unsigned>(outline.size()) - 1);
    if (filling == Filling::Fan) {
        for (unsigned at = first + 2; at < last; at += 2) batch.AddTriangle(first, at, at + 2);
        return;
    }
    // Pairs points from both ends, which cuts a RoundedOutline into level slices. Six points give
    // the quads 0-1-4-5 and 1-2-3-4.
    for (unsigned front = first, back = last; front + 2 < back; front += 2, back -= 2) {
        batch.AddQuad(front, front + 2, back - 2, back);
    }
}

// Both outlines need the same number of points, running the same way, as point i of one is joined
// to point i of the other. The inner fade goes into the hole.
void AddBand(TriangleBatch& batch, const Outline& outer, const Outline& inner, const Paint& paint) {
    const unsigned outside = AddEdge(batch, outer, 1, paint), inside = AddEdge(batch, inner, -1, paint);
    const auto count = static_cast<unsigned>(outer.size());
    for (unsigned i = 0; i < count; ++i) {
        const unsigned here = 2 * i, next = 2 * ((i + 1) % count);
        batch.AddQuad(outside + here, outside + next, inside + next, inside + here);
    }
}

}  // namespace torvane
