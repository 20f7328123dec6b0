// Draws the interface's shapes, pictures and text with smooth edges, in as few batches as it can. The window owns it.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/graphics/picture.h"
#include "platform/graphics/text_layout.h"

namespace torvane {

class RasterCache;

class Painter {
public:
    // Applies to everything drawn while it is set.
    struct State {
        // From the caller's units to window pixels, whose origin is the top left.
        Transform2D transform;
        // In window pixels.
        Rect clip;
        float alpha = 1;
        // Draws without colour.
        bool grey = false;
    };

    // Needs a current GL context.
    Painter();
    ~Painter();

    // Resets the state for a frame on the bound framebuffer, which is cleared to `background`. Text and drawings
    // sharpen once they have kept their size for a few frames, or at once in a `still` frame, such as a screenshot.
    void BeginFrame(Vec2 pixelSize, Color background, bool still = false);
    // Draws the frame, unless it would give the same pixels as the last one drawn and `force` is false; the
    // framebuffer then still holds those. It is drawn only where it differs from that one, since the framebuffer
    // keeps what it was given. Returns whether it drew.
    bool EndFrame(bool force = false);
    // Where the last frame was drawn, in window pixels from the top left.
    std::span<const Rect> Redrawn() const;
    // The next frame is drawn whatever it holds, as after the window lost its pixels.
    void ForgetShown();

    // A radius of half the shorter side, or more, gives a pill or a disc.
    void FillRect(const Rect& rect, Color color, float radius = 0);
    void FillGradient(const Rect& rect, Color top, Color bottom, float radius = 0);
    // The line lies inside the rectangle.
    void StrokeRect(const Rect& rect, Color color, float radius, float width);
    // Fills all of the rectangle but a round hole.
    void FillAroundHole(const Rect& rect, Color color, Vec2 holeCenter, float holeRadius);
    // Part of a ring, or of a disc when the inner radius is 0. Degrees run clockwise from the top.
    void FillArc(Vec2 center, float innerRadius, float outerRadius, float fromDegrees, float sweepDegrees, Color color);
    void FillConvex(std::span<const Vec2> points, Color color);
    void StrokePath(std::span<const Vec2> points, Color color, float width);

    // `radius` rounds the picture's corners.
    void DrawPicture(Picture& picture, const Rect& rect, Color tint = Color::White(), float radius = 0);
    void DrawTexture(const TextureRegion& region, const Rect& rect, Color tint = Color::White(), float radius = 0);
    // `color` is for text without a colour tag; its alpha applies to all.
    void DrawText(const TextLayout& text, Vec2 topLeft, Color color);

    // Writes the smoothed look of a rough 3D picture (TextureRegion::rough) into another texture of its size, in the
    // areas given (x, y, width, height, in GL pixels from the bottom left), so that it can then be drawn as it is.
    void Smooth(const Texture& rough, const Texture& into, std::span<const glm::ivec4> areas);
    // Draws what is pending, lets `draw` use GL freely, and then restores the framebuffer, viewport and all else.
    void WithRawGl(const std::function<void()>& draw);
    Vec2 PixelSize() const;
    // Counts the frames begun.
    std::int64_t Frame() const;
    // Where pictures keep their pixels.
    RasterCache& Rasters();

    State state;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace torvane
