// Curved and slanted shapes as triangles whose edges fade out over one pixel, which spares multisampling.
#pragma once

#include <functional>
#include <vector>

#include "platform/graphics/triangle_batch.h"

namespace torvane {

// The points around a shape, either way round.
using Outline = std::vector<Vec2>;
// The vertex for a place in the window.
using Paint = std::function<BatchVertex(Vec2 pixel)>;

// How many straight pieces make an arc look round.
int SegmentsFor(float pixelRadius, float degrees);
// Adds `segments` + 1 points. Degrees run clockwise from the top.
void AppendArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float sweepDegrees, int segments);
Outline RoundedOutline(const Rect& rect, float radius, int cornerSegments);
Outline Transformed(Outline outline, const Transform2D& transform);
// With room for the faded edge.
Rect BoundsOf(const Outline& outline);

// Fan: every point can be seen from the first. Ladder: the second half runs back beside the first.
enum class Filling { Fan, Ladder };

// These two take window pixels.
void AddOutline(TriangleBatch& batch, const Outline& outline, Filling filling, const Paint& paint);
// The area between two outlines whose points pair up.
void AddBand(TriangleBatch& batch, const Outline& outer, const Outline& inner, const Paint& paint);

}  // namespace torvane
