/*
 * Turns drawing calls in the caller's units into triangles in window pixels and queues them in one
 * TriangleBatch, which EndFrame draws. An upright shape is put together from whole-pixel
 * rectangles and cached corner bitmaps where SlicedRadius allows it; other shapes become outlines
 * with faded edges. Pictures and glyphs arrive as texture regions. Drawing reads `state` at the
 * moment of the call, so transform, clip, alpha and grey must be set before it, and BeginFrame
 * resets them. The batch's Prepare, with brush, clip and bounds, has to come ahead of the vertices
 * it is meant for.
 */
#include "platform/graphics/painter.h"

#include <GLES3/gl3.h>

#include "platform/graphics/outline.h"
#include "platform/graphics/raster_cache.h"
#include "platform/graphics/text_content.h"
#include "platform/graphics/triangle_batch.h"

namespace torvane {
namespace {

// From this many pixels on, a plain area gets a draw call of its own.
constexpr float kLargeArea = 16'000;
// In pixels. A larger corner is drawn as an outline, since a bitmap takes the square of its radius
// from the atlas, already 9,216 pixels at 96.
constexpr float kLargestAtlasCorner = 96;
// Glyph sizes are kept in steps of a quarter pixel.
constexpr int kGlyphSteps = 4;
// In pixels. Text that would be larger is held to this size and stretched the rest of the way.
constexpr float kLargestGlyph = 400;
// Until then glyphs of a coarse size are stretched, so that text which grows or shrinks does not
// need a new set of glyphs in every frame.
constexpr int kFramesToSharpenText = 3;

// Mirroring and unequal scales still pass; only a turn or a slant fails. At the tolerance, a side
// of 1,000 units drifts by a tenth of a pixel.
bool IsUpright(const Transform2D& transform) {
    return std::abs(transform.axisX.y) < 1e-4f && std::abs(transform.axisY.x) < 1e-4f;
}

Vec2 ScaleOf(const Transform2D& transform) {
    return {glm::length(transform.axisX), glm::length(transform.axisY)};
}

// The longer axis decides, so that a stretched curve gets enough segments and stretched text
// enough pixels.
float LargerScale(const Transform2D& transform) {
    const Vec2 scale = ScaleOf(transform);
    return std::max(scale.x, scale.y);
}

// Whether rectangles stay upright and circles round.
bool KeepsShapes(const Transform2D& transform) {
    // The two scales may differ by 2%: 1 by 1.01 passes, 1 by 1.05 does not. The inner absolute
    // value lets mirrored transforms through.
    return IsUpright(transform) && std::abs(std::abs(transform.axisX.x / transform.axisY.y) - 1) < 0.02f;
}

// A radius of 999 on 100 by 40 becomes 20, which makes a pill. The sides must not be negative, or
// the bounds of the clamp would cross.
float FittedRadius(const Rect& rect, float radius) {
    return std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
}

// Neighbours meet without a seam. Nothing gets thinner than a pixel, and a disc stays a disc.
Rect Snapped(const Rect& rect) {
    const Vec2 min = glm::round(rect.Min());
    // A square is rounded by its size, because rounding its edges one by one can give 21 by 20.
    // Other shapes round their edges: 10.4 to 30.6 becomes 10 to 31, and a neighbour that begins
    // at 30.6 begins at 31 too.
    const Vec2 size = std::abs(rect.w - rect.h) < 0.01f ? glm::round(rect.Size()) : glm::round(rect.Max()) - min;
    return Rect::Between(min, min + glm::max(size, 1.0f));
}

// The bottom right quarter of a ring.
Bitmap CornerBitmap(int radius, int thickness) {
    Bitmap corner(radius, radius);
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            // How far the pixel's middle lies inside the outer edge; half a pixel either way fades
            // from nothing to full. With radius 8 and thickness 2, pixel (7, 0) has depth 0.48 and
            // coverage 0.98, while (5, 0) has depth 2.48 and keeps only 0.02 after the hollow is
            // taken off.
            const float depth = radius - glm::length(Vec2(x, y) + 0.5f);
            const float hollow = thickness < radius ? Clamp01(depth - thickness + 0.5f) : 0;
            corner.At(x, y) = ToPixel(Color::White().WithAlpha(Clamp01(depth + 0.5f) - hollow));
        }
    }
    return corner;
}

// Colour by height, in window pixels.
struct Gradient {
    Rect rect;
    Color top, bottom;

    // Heights beyond the rectangle take the nearer end's colour, and equal ends skip the division
    // by the height.
    Pixel At(float y) const { return ToPixel(top == bottom ? top : Lerp(top, bottom, Clamp01((y - rect.y) / rect.h))); }
};

}  // namespace

struct Painter::Impl {
    explicit Impl(const State& state) : state(state) {}

    bool IsVisible(const Rect& pixels, float alpha) const {
        // Below about half a step of 255 nothing would show. The sum of the four numbers is finite
        // only if each of them is, so one check catches a NaN or an infinity anywhere.
        return alpha * state.alpha > 0.002f && std::isfinite(pixels.x + pixels.y + pixels.w + pixels.h) &&
               !pixels.Intersection(state.clip).IsEmpty();
    }

    Color Shaded(Color color) const {
        // The weights add up to 1, so white stays white. The right side is worked out before any
        // channel is overwritten.
        if (state.grey) color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        return color.WithAlpha(color.a * state.alpha);
    }

    // Plain shapes can use it too, by pointing at the atlas's white spot. Rectangles and corners
    // thus follow one another without a change of brush.
    Brush AtlasBrush() const { return {Shading::Textured, &rasters.Atlas()}; }

    // An area of 160 by 100 just reaches kLargeArea, 150 by 100 does not. `opaque` may be true
    // only if every pixel is fully covered by a colour of full alpha, so callers with faded edges
    // pass false.
    Brush PlainBrush(const Rect& bounds, bool opaque) const {
        // The first frame draws everything through the atlas, so that a driver without a GPU has one way of drawing
        // to compile before anything shows, not three. Blended, an opaque colour gives the same pixels.
        if (bounds.w * bounds.h < kLargeArea || frame == 1) return AtlasBrush();
        return {opaque ? Shading::Opaque : Shading::Plain};
    }

    Paint PlainPaint(Color color) const {
        // The colour is shaded once, when the paint is made; a later change of `state` does not
        // reach it.
        return [pixel = ToPixel(Shaded(color))](Vec2 at) { return BatchVertex{at, RasterCache::WhiteUv(), pixel}; };
    }

    // In the caller's units.
    void Fill(Outline outline, Filling filling, const Paint& paint, std::optional<Brush> brush = std::nullopt) {
        // From here on the points are window pixels, and so is what `paint` receives. A paint that
        // thinks in the caller's units has to map back itself, as those of FillGradient and
        // DrawTexture do.
        outline = Transformed(std::move(outline), state.transform);
        const Rect bounds = BoundsOf(outline);
        // The colour is hidden inside `paint`, so only the state's alpha can be tested here.
        if (!IsVisible(bounds, 1)) return;
        batch.Prepare(brush.value_or(PlainBrush(bounds, false)), state.clip, bounds);
        AddOutline(batch, outline, filling, paint);
    }

    // Both outlines need the same number of points in the same order. The clip is a parameter so
    // that FillAroundHole can narrow it.
    void FillBand(Outline outer, Outline inner, Color color, const Rect& clip) {
        outer = Transformed(std::move(outer), state.transform);
        const Rect bounds = BoundsOf(outer);
        if (!IsVisible(bounds, color.a)) return;
        batch.Prepare(PlainBrush(bounds, false), clip, bounds);
        AddBand(batch, outer, Transformed(std::move(inner), state.transform), PlainPaint(color));
    }

    int Segments(float radius, float degrees) const {
        return SegmentsFor(radius * LargerScale(state.transform), degrees);
    }

    void FillPixels(const Rect& pixels, const Gradient& gradient) {
        if (pixels.IsEmpty()) return;
        // Taken at this piece's own edges, so that the pieces of one shape continue a single
        // gradient: a cap of 10 pixels on a shape of 100 runs through its first tenth.
        const Pixel top = gradient.At(pixels.y), bottom = gradient.At(pixels.Max().y);
        batch.Prepare(PlainBrush(pixels, top.a == 255 && bottom.a == 255), state.clip, pixels);
        batch.AddRect(pixels, Rect::Around(RasterCache::WhiteUv(), Vec2(0)), top, bottom);
    }

    void FillCorners(const Rect& pixels, float radius, float thickness, const Gradient& gradient) {
        if (radius < 1) return;
        // The thickness is part of the key, since a filled corner and rings of different widths
        // need different bitmaps at the same radius.
        const RasterKey key{RasterKey::Kind::Corner, static_cast<std::uint32_t>(thickness), 0,
                            static_cast<int>(radius)};
        const Raster* corner = rasters.Find(key);
        if (!corner) corner = &rasters.Add(key, CornerBitmap(key.size, static_cast<int>(thickness)));
        batch.Prepare(AtlasBrush(), state.clip, pixels);
        const Rect centers = pixels.Inset(radius);
        // Each rectangle runs from the ring's centre to the outer tip, backwards for the left and
        // the upper corners. That mirrors the one bitmap into all four places, and the two colours
        // follow the same direction.
        for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec2 center = centers.Min() + centers.Size() * side;
            const Vec2 tip = pixels.Min() + pixels.Size() * side;
            batch.AddRect(Rect::Between(center, tip), corner->region.uv, gradient.At(center.y), gradient.At(tip.y));
        }
    }

    // The radius in whole pixels when the rectangle can be put together from rectangles and corners of the atlas.
    std::optional<float> SlicedRadius(const Rect& pixels, float radius) const {
        // Square corners bear unequal scales, round ones would turn into ellipses.
        if (!(radius > 0 ? KeepsShapes(state.transform) : IsUpright(state.transform))) return std::nullopt;
        // Rounds to the nearest pixel, but to no more than half the shorter side: 10.3 gives 10,
        // and on a height of 15 at most 7. A radius of 0 gives 0, which is a valid answer and not
        // the same as nullopt.
        const float fitted = std::floor(FittedRadius(pixels, radius * LargerScale(state.transform) + 0.5f));
        // A disc with an odd diameter would get flat sides.
        const bool oddDisc = pixels.w == pixels.h && pixels.w == 2 * fitted + 1 && fitted > 0;
        return fitted <= kLargestAtlasCorner && !oddDisc ? std::optional(fitted) : std::nullopt;
    }

    void AddQuad(const Rect& rect, const Transform2D& transform, const Rect& uv, Pixel color) {
        unsigned last = 0;
        for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            last = batch.Add({transform.Apply(rect.Min() + rect.Size() * side), uv.Min() + uv.Size() * side, color});
        }
        // Counts back from the last index, which works because the four vertices were added in a
        // row.
        batch.AddQuad(last - 3, last - 2, last - 1, last);
    }

    const Raster& Glyph(const PlacedCharacter& character, int steps, int phase) {
        // The phase fills the low 8 bits and the weight those above, so a phase has to stay below
        // 256.
        const auto variant = static_cast<std::uint32_t>(character.weight) << 8 | phase;
        const RasterKey key{RasterKey::Kind::Glyph, character.code, variant, steps};
        if (const Raster* known = rasters.Find(key)) return *known;
        const GlyphBitmap glyph =
            Font::Of(character.weight).Rasterize(character.code, float(steps) / kGlyphSteps, phase);
        return rasters.Add(key, glyph.bitmap, glyph.offset);
    }

    // Pixel for pixel, with the baseline on a pixel's edge.
    void DrawCrispGlyph(const PlacedCharacter& character, Vec2 pen, int steps, Pixel color) {
        const int phases = Font::PhasesAt(float(steps) / kGlyphSteps);
        // Rounded to a phase before it is split, so that the phase stays below `phases`. With 4 of
        // them, 10.3 becomes 10.25, phase 1 at pixel 10; 10.9 becomes 11, phase 0 at pixel 11.
        const float x = std::round(pen.x * phases) / phases;
        const Raster& glyph = Glyph(character, steps, static_cast<int>((x - std::floor(x)) * phases));
        if (!glyph.region.texture) return;
        const Vec2 corner = Vec2(std::floor(x), std::round(pen.y)) + glyph.offset;
        const Rect pixels = Rect::Between(corner, corner + glyph.size);
        batch.Prepare({Shading::Textured, glyph.region.texture}, state.clip, pixels);
        batch.AddRect(pixels, glyph.region.uv, color, color);
    }

    void DrawStretchedGlyph(const PlacedCharacter& character, Vec2 pen, int steps, Pixel color) {
        const Raster& glyph = Glyph(character, steps, 0);
        if (!glyph.region.texture) return;
        // Keeps the letter's size whatever the bitmap's: a character of size 20 from 64 steps,
        // which are 16 pixels, gets 1.25 units for each pixel of the bitmap.
        const float unitsPerPixel = character.size * kGlyphSteps / steps;
        const Rect rect =
            Rect::Between(pen + glyph.offset * unitsPerPixel, pen + (glyph.offset + glyph.size) * unitsPerPixel);
        batch.Prepare({Shading::Textured, glyph.region.texture}, state.clip, state.transform.Apply(rect));
        AddQuad(rect, state.transform, glyph.region.uv, color);
    }

    // The owning Painter's public member, so a change there applies to the next call without being
    // handed on.
    const State& state;
    std::int64_t frame = 0;
    TriangleBatch batch;
    // Has to stay below `batch`, which it is built from and which must outlive it.
    RasterCache rasters{batch};
};

// Impl refers to a member of this object, so a Painter has to stay where it was made; the
// unique_ptr and the declared destructor rule out copying and moving.
Painter::Painter() : impl(std::make_unique<Impl>(state)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Painter::~Painter() = default;

void Painter::BeginFrame(Vec2 pixelSize, Color background, bool still) {
    state = {.clip = {0, 0, pixelSize.x, pixelSize.y}};
    // Counted before anything is drawn, so that the first frame is number 1, as PlainBrush
    // expects.
    ++impl->frame;
    impl->batch.Begin(pixelSize, background);
    impl->rasters.BeginFrame(still);
}

bool Painter::EndFrame(bool force) {
    return impl->batch.End(force);
}

void Painter::ForgetShown() {
    impl->batch.ForgetShown();
}

void Painter::FillRect(const Rect& rect, Color color, float radius) {
    FillGradient(rect, color, color, radius);
}

void Painter::FillGradient(const Rect& rect, Color top, Color bottom, float radius) {
    const Rect bounds = state.transform.Apply(rect);
    if (rect.IsEmpty() || !impl->IsVisible(bounds, std::max(top.a, bottom.a))) return;
    radius = FittedRadius(rect, radius);
    Gradient gradient{Snapped(bounds), impl->Shaded(top), impl->Shaded(bottom)};
    // A reference, so it changes along with gradient.rect when the outline branch sets that to the
    // caller's rectangle.
    const Rect& pixels = gradient.rect;

    if (const auto corner = impl->SlicedRadius(pixels, radius)) {
        // Mirrored vertically, the caller's top is the lower edge in the window.
        if (state.transform.axisY.y < 0) std::swap(gradient.top, gradient.bottom);
        // The pieces touch but do not overlap, or a translucent colour would be blended twice. For
        // 100 by 40 with radius 10 they are a middle of 100 by 20, two caps of 80 by 10 and four
        // corners of 10 by 10. Radius 0 leaves only the middle.
        const Rect cap{pixels.x + *corner, pixels.y, pixels.w - 2 * *corner, *corner};
        impl->FillPixels(pixels.Inset({0, *corner}), gradient);
        impl->FillPixels(cap, gradient);
        impl->FillPixels(cap.Moved({0, pixels.h - *corner}), gradient);
        impl->FillCorners(pixels, *corner, *corner, gradient);
    } else if (const auto toUnits = state.transform.Inverse()) {
        gradient.rect = rect;
        impl->Fill(RoundedOutline(rect, radius, impl->Segments(radius, 90)), Filling::Ladder, [&](Vec2 at) {
            return BatchVertex{at, RasterCache::WhiteUv(), gradient.At(toUnits->Apply(at).y)};
        });
    }
}

void Painter::StrokeRect(const Rect& rect, Color color, float radius, float width) {
    const Rect bounds = state.transform.Apply(rect);
    if (rect.IsEmpty() || width <= 0 || !impl->IsVisible(bounds, color.a)) return;
    // The line is so wide that no hole is left.
    if (rect.Inset(width).IsEmpty()) return FillRect(rect, color, radius);
    radius = FittedRadius(rect, radius);
    const Rect pixels = Snapped(bounds);
    const float thickness = std::max(1.0f, std::round(width * LargerScale(state.transform)));

    // A line thicker than the corner's radius has square corners inside, which the ring bitmap
    // cannot show. Radius 0 therefore takes the band below.
    if (const auto corner = impl->SlicedRadius(pixels, radius); corner && *corner >= thickness) {
        const Gradient plain{pixels, impl->Shaded(color), impl->Shaded(color)};
        const Rect top{pixels.x + *corner, pixels.y, pixels.w - 2 * *corner, thickness};
        const Rect left{pixels.x, pixels.y + *corner, thickness, pixels.h - 2 * *corner};
        for (const Rect& side :
             {top, top.Moved({0, pixels.h - thickness}), left, left.Moved({pixels.w - thickness, 0})}) {
            impl->FillPixels(side, plain);
        }
        impl->FillCorners(pixels, *corner, thickness, plain);
        return;
    }
    const int segments = impl->Segments(radius, 90);
    // Taking the width off the inner radius keeps the line equally wide around the corner, and the
    // equal segment count makes the points pair up.
    impl->FillBand(RoundedOutline(rect, radius, segments),
                   RoundedOutline(rect.Inset(width), std::max(radius - width, 0.0f), segments), color, state.clip);
}

// A ring wide enough to cover the rectangle, cut to it.
void Painter::FillAroundHole(const Rect& rect, Color color, Vec2 holeCenter, float holeRadius) {
    if (holeRadius <= 0) return FillRect(rect, color);
    // The farthest point of the rectangle is at most the distance of the centres plus half the
    // diagonal away. The full diagonal and the hole's radius go beyond that, which also keeps the
    // outer ring outside the hole.
    const float reach = glm::distance(holeCenter, rect.Center()) + glm::length(rect.Size()) + holeRadius;
    const int segments = std::max(impl->Segments(holeRadius, 360), 8);
    Outline outer, inner;
    AppendArc(outer, holeCenter, reach, 0, 360, segments);
    AppendArc(inner, holeCenter, holeRadius, 0, 360, segments);
    impl->FillBand(std::move(outer), std::move(inner), color, state.clip.Intersection(state.transform.Apply(rect)));
}

void Painter::FillArc(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float sweepDegrees,
                      Color color) {
    // Written as a negation so that a NaN sweep is turned away too.
    if (!(std::abs(sweepDegrees) > 0.01f) || outerRadius <= innerRadius) return;
    if (std::abs(sweepDegrees) > 359.9f) {
        // A closed ring has no ends whose faded edges would show as a seam. With an inner radius
        // of 0, the extra 1e-3 makes the line wider than half the square, so StrokeRect finds no
        // hole and fills a disc.
        return StrokeRect(Rect::Around(center, Vec2(2 * outerRadius)), color, outerRadius,
                          outerRadius - innerRadius + 1e-3f);
    }
    const int segments = impl->Segments(outerRadius, sweepDegrees);
    const bool isWedge = innerRadius <= 0;
    Outline outline;
    if (isWedge) outline.push_back(center);
    AppendArc(outline, center, outerRadius, fromDegrees, sweepDegrees, segments);
    // Runs backwards, so that the second half of the points lies beside the first, as Ladder
    // needs. A wedge begins with the centre instead, from which a Fan sees every point.
    if (!isWedge) AppendArc(outline, center, innerRadius, fromDegrees + sweepDegrees, -sweepDegrees, segments);
    impl->Fill(std::move(outline), isWedge ? Filling::Fan : Filling::Ladder, impl->PlainPaint(color));
}

void Painter::FillConvex(std::span<const Vec2> points, Color color) {
    if (points.size() >= 3) impl->Fill({points.begin(), points.end()}, Filling::Fan, impl->PlainPaint(color));
}

// Every piece has round ends, which also makes the joints.
void Painter::StrokePath(std::span<const Vec2> points, Color color, float width) {
    const Paint paint = impl->PlainPaint(color);
    const int segments = impl->Segments(width / 2, 180);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        // Clockwise from the top with y pointing down: (0, -1) gives 0 and (1, 0) gives 90. The
        // two half circles start a quarter turn to either side of it and close into one convex
        // piece.
        const float heading = glm::degrees(std::atan2(along.x, -along.y));
        Outline outline;
        AppendArc(outline, points[i], width / 2, heading - 90, 180, segments);
        AppendArc(outline, points[i - 1], width / 2, heading + 90, 180, segments);
        // Names the atlas because the bounds of a slanted line say little about its area: a thin
        // one across 200 by 200 would count as 40,000 pixels and get a draw call of its own.
        impl->Fill(std::move(outline), Filling::Fan, paint, impl->AtlasBrush());
    }
}

void Painter::DrawPicture(Picture& picture, const Rect& rect, Color tint, float radius) {
    if (rect.IsEmpty() || !impl->IsVisible(state.transform.Apply(rect), tint.a)) return;
    // Comes after the visibility test, so that a hidden picture is not rasterised. An empty region
    // is turned away by DrawTexture.
    DrawTexture(picture.Realize(*this, rect.Size() * ScaleOf(state.transform)), rect, tint, radius);
}

void Painter::DrawTexture(const TextureRegion& region, const Rect& rect, Color tint, float radius) {
    const Rect bounds = state.transform.Apply(rect);
    const auto toUnits = state.transform.Inverse();
    if (!region.texture || !toUnits || rect.IsEmpty() || !impl->IsVisible(bounds, tint.a)) return;
    // Not through Shaded, since the tint alone cannot take the colour out of a picture; the grey
    // shadings do that.
    const Pixel color = ToPixel(tint.WithAlpha(tint.a * state.alpha));
    const Shading smoothed =
        region.opaque && color.a == 255 && radius <= 0 ? Shading::SmoothedOpaque : Shading::Smoothed;
    const Shading shading = state.grey ? (region.rough ? Shading::SmoothedGrey : Shading::Grey)
                                       : (region.rough ? smoothed : Shading::Textured);
    const Brush brush{shading, region.texture};

    // A picture that was made for this size is laid exactly on the pixels.
    Rect placed = rect;
    const Vec2 textureSize(region.texture->Width(), region.texture->Height());
    const Vec2 texels = glm::abs(region.uv.Size()) * textureSize;
    // Allows for sizes that were rounded: a bitmap of 101 by 51 for bounds of 100.4 by 50.3 is
    // 0.92 off and is laid down unscaled.
    if (IsUpright(state.transform) && glm::distance(texels, bounds.Size()) < 1.2f) {
        const Vec2 corner = glm::round(bounds.Center() - texels / 2.0f);
        // Back in the caller's units, because the drawing below applies the transform again.
        placed = toUnits->Apply(Rect::Between(corner, corner + texels));
        // Drawing it would give the same pixels; a rendered picture has its rows from the bottom, as the window has.
        const bool asItIs = state.transform.axisX.x > 0 && state.transform.axisY.y > 0 && region.uv.w > 0 &&
                            region.uv.h < 0 && shading == Shading::Textured && color == Pixel(255);
        if (region.opaque && radius <= 0 && asItIs) {
            // The height is negative here, so Max().y is the lower edge, counted from the bottom
            // as GL does.
            const Vec2 lowerLeft = glm::round(Vec2(region.uv.x, region.uv.Max().y) * textureSize);
            impl->batch.Copy(*region.texture, lowerLeft, Rect::Between(corner, corner + glm::round(texels)),
                             state.clip);
            return;
        }
    }

    if (radius <= 0) {
        impl->batch.Prepare(brush, state.clip, state.transform.Apply(placed));
        impl->AddQuad(placed, state.transform, region.uv, color);
        return;
    }
    radius = FittedRadius(placed, radius);
    const auto paint = [&](Vec2 at) {
        // The place within the picture, 0 to 1 on both axes: with `placed` from 10 to 110, a point
        // at 60 gets 0.5 and so the middle of the region.
        const Vec2 share = (toUnits->Apply(at) - placed.Min()) / placed.Size();
        return BatchVertex{at, region.uv.Min() + region.uv.Size() * share, color};
    };
    impl->Fill(RoundedOutline(placed, radius, impl->Segments(radius, 90)), Filling::Ladder, paint, brush);
}

void Painter::DrawText(const TextLayout& text, Vec2 topLeft, Color color) {
    const TextLayout::Content* content = text.GetContent();
    if (!content || content->characters.empty()) return;
    const Rect bounds = state.transform.Apply(Rect::Between(topLeft, topLeft + content->size));
    if (!impl->IsVisible(bounds, color.a)) return;

    const float scale = LargerScale(state.transform);
    const bool canBeCrisp = KeepsShapes(state.transform) && state.transform.axisX.x > 0 && state.transform.axisY.y > 0;
    // Worked out anew only where the size changes.
    float size = 0;
    int steps = 0;
    bool crisp = false;
    for (const PlacedCharacter& character : content->characters) {
        if (size != character.size) {
            size = character.size;
            const float pixelSize = std::clamp(size * scale, 1.0f, kLargestGlyph);
            const int phases = Font::PhasesAt(pixelSize);
            // The size in quarter pixels, rounded to what the phases can tell apart. With 4
            // phases, 13.3 pixels become 53 steps or 13.25 pixels; with 1 phase, 40.3 become 160
            // steps or 40 pixels. The phases must divide kGlyphSteps.
            steps = static_cast<int>(std::lround(pixelSize * phases)) * (kGlyphSteps / phases);
            crisp = canBeCrisp && pixelSize < kLargestGlyph &&
                    impl->rasters.HasSettled({.kind = RasterKey::Kind::Glyph, .size = steps}, kFramesToSharpenText);
            if (!crisp) steps = RasterCache::Coarse(steps);
        }
        const Vec2 pen = topLeft + character.pen;
        const Color own = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
        if (character.sprite != StyledCharacter::kNone) {
            if (const Sprite sprite = Art(kInlineSprites[character.sprite])) {
                // The tint is white, so the sprite keeps its own colours and takes only the text's
                // alpha.
                DrawPicture(*sprite, character.SpriteRect().Moved(topLeft), Color::White().WithAlpha(color.a));
            }
        } else if (character.code != ' ' && crisp) {
            impl->DrawCrispGlyph(character, state.transform.Apply(pen), steps, ToPixel(impl->Shaded(own)));
        } else if (character.code != ' ') {
            impl->DrawStretchedGlyph(character, pen, steps, ToPixel(impl->Shaded(own)));
        }
        // Measured from the baseline: at size 20 this line starts 7.6 above it and is 1.8 thick,
        // the underline starts 1.6 below and is 1.4 thick. Spaces get both, so the lines run on
        // between words.
        if (character.struck) FillRect({pen.x, pen.y - size * 0.38f, character.advance, size * 0.09f}, own);
        if (character.underlined) FillRect({pen.x, pen.y + size * 0.08f, character.advance, size * 0.07f}, own);
    }
}

void Painter::Smooth(const Texture& rough, const Texture& into, std::span<const glm::ivec4> areas) {
    impl->batch.Smooth(rough, into, areas);
}

void Painter::WithRawGl(const std::function<void()>& draw) {
    // The batch lets go of GL before `draw` and takes it back after, so `draw` has to return
    // normally and must not use this painter.
    impl->batch.ReleaseGl();
    draw();
    impl->batch.RestoreGl();
}

std::span<const Rect> Painter::Redrawn() const {
    return impl->batch.Redrawn();
}

Vec2 Painter::PixelSize() const {
    return impl->batch.PixelSize();
}

std::int64_t Painter::Frame() const {
    return impl->frame;
}

RasterCache& Painter::Rasters() {
    return impl->rasters;
}

}  // namespace torvane
