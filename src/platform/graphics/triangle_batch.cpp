/*
 * Gathers triangles and texture copies into the calls of a frame, and holds them back until End,
 * so that the frame can be compared with the one shown before. Prepare sets the brush and scissor
 * for the vertices added next, and Flush turns those vertices into a call. End draws nothing for
 * an equal frame, only the differing areas through SubmitWithin where they are few, and otherwise
 * everything through Submit. A texture about to change makes BeforeChange submit early; from then
 * on `cleared` is set, and the frame can no longer be skipped or drawn in part.
 */
#include "platform/graphics/triangle_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/graphics/pixel_areas.h"

namespace torvane {
namespace {

// Edges that touch count as enclosed.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// The smallest rectangle around the vertices, which are not none.
Rect BoundsOf(std::span<const BatchVertex> vertices) {
    // The two start the wrong way round, so that the first vertex sets both; without any vertex
    // they would stay so.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const BatchVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::Between(low, high);
}

// The whole pixels that the vertices of a call may touch, within its scissor.
Rect PixelsOf(std::span<const BatchVertex> vertices, const Rect& scissor) {
    if (vertices.empty()) return {};
    const Rect bounds = BoundsOf(vertices);
    // Rounded outwards, as a pixel touched in part may change: from 10.2 to 20.5 gives 10 to 21.
    return Rect::Between(glm::floor(bounds.Min()), glm::ceil(bounds.Max())).Intersection(scissor);
}

// The whole pixels that an opaque rectangle of four corners covers, within its scissor.
std::optional<Rect> CoverOf(std::span<const BatchVertex> vertices, const Rect& scissor) {
    if (vertices.size() != 4) return std::nullopt;
    const Rect bounds = BoundsOf(vertices);
    // Each corner once: a rectangle, not a sliver that folds back on itself.
    for (std::size_t a = 0; a < vertices.size(); ++a) {
        const Vec2 at = vertices[a].position;
        // Four vertices that each lie on a corner of their bounds, no two on the same one, take up
        // all four corners. A turned rectangle fails here, which only loses a saving: it is drawn
        // as usual but hides nothing.
        if ((at.x != bounds.x && at.x != bounds.Max().x) || (at.y != bounds.y && at.y != bounds.Max().y)) {
            return std::nullopt;
        }
        for (std::size_t b = a + 1; b < vertices.size(); ++b) {
            if (vertices[b].position == at) return std::nullopt;
        }
    }
    // Rounded inwards, unlike in PixelsOf, because a pixel covered in part still shows what lies
    // below: from 10.2 to 20.5 covers 11 to 20.
    const Rect inner = Rect::Between(glm::ceil(bounds.Min()), glm::floor(bounds.Max())).Intersection(scissor);
    return inner.IsEmpty() ? std::nullopt : std::optional(inner);
}

// Whether every pixel of `box` lies under one of the covers: on the grid that their edges make within it, each cell.
bool CoveredBy(const Rect& box, std::span<const Rect> covers) {
    if (box.IsEmpty()) return true;
    // For a box 100 wide under covers from 0 to 60 and from 40 to 100, the edges are 0, 40, 60 and
    // 100, and the cells between them are tested at 20, 50 and 80. So covers that hide the box
    // only together are found too.
    std::vector<float> xs{box.x, box.Max().x}, ys{box.y, box.Max().y};
    for (const Rect& cover : covers) {
        const Rect part = cover.Intersection(box);
        if (part.IsEmpty()) continue;
        xs.insert(xs.end(), {part.x, part.Max().x});
        ys.insert(ys.end(), {part.y, part.Max().y});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        // Covers often share edges, and a repeated edge would make a cell without width.
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            // No cover's edge runs through a cell, so its middle speaks for all of it.
            const Vec2 middle((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
            if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(middle); })) return false;
        }
    }
    return true;
}

// The window is compared with the last frame in tiles of this side, in pixels.
constexpr int kTileSide = 32;
// Where more than this share of the window changed, all of it is drawn again, as that is about as quick.
constexpr float kMostRedrawn = 0.6f;
// Past this many areas, fewer and larger ones are drawn again, so that no call is drawn too often.
constexpr std::size_t kMostAreas = 64;

// The order of the values counts, so two shapes drawn the other way round give another hash. The
// multiplication carries bits only upwards; the shift brings the high ones back down.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

std::uint64_t HashOf(const Rect& rect) {
    std::uint64_t hash = 0;
    // Taken by their bits, 0 and -0 differ though they are equal as numbers. That can cause a
    // needless redraw but does not hide a change.
    for (const float side : {rect.x, rect.y, rect.w, rect.h}) hash = Mix(hash, std::bit_cast<std::uint32_t>(side));
    return hash;
}

// The whole pixels that a triangle may touch, within the scissor.
Rect PixelsOf(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const Rect& scissor) {
    // The box around the triangle, not its exact shape: a thin diagonal one counts for pixels that
    // it does not touch, which costs time but misses nothing.
    const Vec2 low = glm::floor(glm::min(a.position, glm::min(b.position, c.position)));
    const Vec2 high = glm::ceil(glm::max(a.position, glm::max(b.position, c.position)));
    return Rect::Between(low, high).Intersection(scissor);
}

// The pixels that show something of the changed `texels` (x, y, width, height, from the bottom left) of a texture of
// `size`, through a triangle: its texture coordinates are mapped onto its corners linearly.
std::optional<Rect> PixelsShowing(const Rect& texels, const std::array<const BatchVertex*, 3>& corners, Vec2 size,
                                  const Rect& scissor) {
    const Rect pixels = PixelsOf(*corners[0], *corners[1], *corners[2], scissor);
    if (pixels.IsEmpty()) return std::nullopt;
    std::array<Vec2, 3> at;
    // From here on the corners are in texels, the unit of `texels`.
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = corners[i]->uv * size;
    const Rect reached = Rect::Between(glm::min(at[0], glm::min(at[1], at[2])), glm::max(at[0], glm::max(at[1], at[2])))
                             .Intersection(texels);
    if (reached.IsEmpty()) return std::nullopt;
    // The columns are the triangle's two sides from its first corner, in texels. The determinant
    // is twice its area there, negative when the picture is mirrored, hence the absolute value
    // below.
    const glm::mat2 acrossTexels(at[1] - at[0], at[2] - at[0]);
    const float determinant = glm::determinant(acrossTexels);
    // A triangle without area in the texture shows one texel, or a line of them, all over.
    if (std::abs(determinant) < 1e-6f) return pixels;
    // The inverse turns a step in texels into shares of the two sides, and the left matrix turns
    // those shares into a step in pixels. Where 10 texels are laid over 20 pixels, a texel 3 away
    // from the first corner comes out 6 pixels away from it.
    const glm::mat2 toPixels =
        glm::mat2(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position) *
        glm::inverse(acrossTexels);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // A linear map makes a parallelogram of the rectangle, whose outermost points are its corners,
    // so these four are enough. Taking the least and greatest also serves turned and mirrored
    // pictures.
    for (const Vec2 texel :
         {reached.Min(), reached.Max(), Vec2(reached.x, reached.Max().y), Vec2(reached.Max().x, reached.y)}) {
        const Vec2 pixel = corners[0]->position + toPixels * (texel - at[0]);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel's sample lies within the pixel, which the mapped texels may cut anywhere.
    const Rect shown = Rect::Between(glm::floor(low) - 1.0f, glm::ceil(high) + 1.0f).Intersection(pixels);
    // Pixels mapped from 6.4 to 10.2 have become 5 to 12 here, cut to the box of the triangle
    // within its scissor.
    return shown.IsEmpty() ? std::nullopt : std::optional(shown);
}

// Drawn at full strength without blending.
bool IsOpaque(Shading shading) {
    return shading == Shading::Opaque || shading == Shading::SmoothedOpaque;
}

// These shadings read single texels through the sampler of BindTexelSampler, and a changed texel
// counts as far as kSmoothingReach around it. Whether they blend is a separate matter, see
// IsOpaque.
bool IsSmoothed(Shading shading) {
    return shading == Shading::Smoothed || shading == Shading::SmoothedOpaque || shading == Shading::SmoothedGrey;
}

// Overlaps count twice, which at worst makes End draw the whole window.
float AreaOf(std::span<const Rect> rects) {
    float area = 0;
    for (const Rect& rect : rects) area += rect.w * rect.h;
    return area;
}

// Types other than float are normalised, so that a colour byte of 255 reaches the shader as 1. GL
// ties the attribute to the vertex buffer bound at this moment, so that buffer must be bound
// first.
void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(BatchVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

TriangleBatch::TriangleBatch() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it has to be made while the array is bound;
    // DrawTriangles then gets the index buffer just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    glBindVertexArray(0);
}

TriangleBatch::~TriangleBatch() {
    if (texelSampler) glDeleteSamplers(1, &texelSampler);
    if (textureFramebuffer) glDeleteFramebuffers(1, &textureFramebuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void TriangleBatch::Begin(Vec2 newPixelSize, Color background) {
    // The frame goes to whatever framebuffer the caller has bound, so that one must be bound
    // before Begin.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    frame.Clear();
    frame.pixelSize = newPixelSize;
    frame.background = background;
    frame.framebuffer = framebuffer;
    // `submitted` counts the calls of this frame already drawn, and `cleared` tells whether
    // drawing it has begun.
    submitted = 0;
    cleared = false;
    // Programs keep their uniforms, so they are told the size only when it changes. One made later
    // gets it from MadeWhenNeeded.
    if (pixelSize != newPixelSize) {
        pixelSize = newPixelSize;
        SetPixelSize(texturedProgram, pixelSize);
        // Every program made so far; the one that smooths into textures is told the texture's size as it does.
        for (const auto* program : {&plainProgram, &smoothedProgram, &greyProgram, &smoothedGreyProgram}) {
            if (*program) SetPixelSize(**program, pixelSize);
        }
    }
    RestoreGl();
}

// Sets what the drawing relies on, and is repeated before each submission, since other GL code may
// have run in between. The scissor test and colour mask matter to glClear as well. Blending itself
// is switched by Draw for each call.
void TriangleBatch::RestoreGl() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    // Colours are premultiplied: white at half strength is 0.5 in all four channels, and over
    // white gives 0.5 + 0.5 * 1 = 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
}

void TriangleBatch::ReleaseGl() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // A sampler left bound would override the filtering of any texture that other code draws with
    // on this unit.
    glBindSampler(0, 0);
}

// A sampler object takes precedence over the texture's own parameters, so one texture can be read
// texel by texel here and filtered elsewhere without being altered. Sampler 0 gives the texture's
// own filtering back.
void TriangleBatch::BindTexelSampler(bool wanted) {
    if (wanted && !texelSampler) {
        glGenSamplers(1, &texelSampler);
        glSamplerParameteri(texelSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(texelSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(texelSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(texelSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindSampler(0, wanted ? texelSampler : 0);
}

// Only records, and draws nothing. The indices of a call count from its own first vertex, not from
// the frame's, as Draw uploads the vertices of one call at a time. The version is read now, which
// is right for the waiting vertices because BeforeChange flushes them before their texture
// changes.
void TriangleBatch::Flush() {
    if (indices.empty()) return;
    frame.calls.push_back({.brush = brush,
                           .version = brush.texture ? brush.texture->Version() : 0,
                           .scissor = scissor,
                           .firstVertex = frame.vertices.size(),
                           .vertexCount = vertices.size(),
                           .firstIndex = frame.indices.size(),
                           .indexCount = indices.size()});
    frame.vertices.insert(frame.vertices.end(), vertices.begin(), vertices.end());
    frame.indices.insert(frame.indices.end(), indices.begin(), indices.end());
    vertices.clear();
    indices.clear();
}

bool TriangleBatch::End(bool force) {
    Flush();
    // A frame of which part has been drawn has to be finished, even if it equals the one shown.
    const bool same = !force && !cleared && shown && shown->SameAs(frame);
    if (!same) {
        std::vector<std::uint64_t> tiles = TilesOf(frame);
        // Unless some of it was drawn already, or the window was drawn anew, what the framebuffer holds is the frame
        // shown, and it is drawn into only where this one differs.
        const bool onShown = !cleared && shown && shown->framebuffer == frame.framebuffer &&
                             shown->pixelSize == frame.pixelSize && shown->background == frame.background &&
                             shownTiles.size() == tiles.size();
        std::vector<Rect> changed;
        if (onShown) changed = ChangedSinceShown(tiles);
        // In a window of 1000 by 500, changes of up to 300,000 pixels are drawn area by area.
        // ChangedSinceShown returns the whole window when it gives up, which is past that share
        // and so ends in Submit. No areas at all is possible too, and then nothing is drawn.
        if (onShown && AreaOf(changed) <= kMostRedrawn * pixelSize.x * pixelSize.y) {
            SubmitWithin(changed);
            redrawn = std::move(changed);
        } else {
            Submit();
            redrawn = {{0, 0, pixelSize.x, pixelSize.y}};
        }
        // The tiles must belong to the frame in `shown`, so both are replaced together.
        shownTiles = std::move(tiles);
        if (!shown) shown = Frame{};
        // The frame's buffers are kept for the next one.
        std::swap(*shown, frame);
    } else {
        // Tells that no part of the window was touched.
        redrawn.clear();
    }
    frame.Clear();
    submitted = 0;
    ReleaseGl();
    return !same;
}

// What waits to be drawn with the texture needs its present pixels. Vertices not yet in a call are
// flushed first, so that the search below sees them. If any waiting call uses the texture, all of
// them are submitted, as drawing just that one would break the order.
void TriangleBatch::BeforeChange(const Texture& texture) {
    if (brush.texture == &texture) Flush();
    const auto waiting = std::span(frame.calls).subspan(submitted);
    if (std::ranges::any_of(waiting, [&](const Call& call) { return call.brush.texture == &texture; })) Submit();
}

void TriangleBatch::Submit() {
    // Without calls but not yet cleared, it goes on, so that an empty frame still shows its
    // background.
    if (cleared && submitted == frame.calls.size()) return;
    RestoreGl();
    // Without a GPU every pixel counts: what lies wholly under opaque rectangles drawn after it is left out, and so is
    // the clear where they cover the whole window.
    const std::size_t first = submitted;
    std::vector<Rect> covers;
    std::vector<bool> hidden(frame.calls.size() - first);
    // From the last call to the first: with `first` 2 and 5 calls, it visits 4, 3 and 2. A call is
    // judged before its own cover is added, or every opaque rectangle would hide itself.
    for (std::size_t i = frame.calls.size(); i-- > first;) {
        const Call& call = frame.calls[i];
        hidden[i - first] = !covers.empty() && CoveredBy(PixelsOfCall(call), covers);
        if (const std::optional<Rect> cover = CoverOfCall(call)) covers.push_back(*cover);
    }
    if (!cleared) {
        if (!CoveredBy({0, 0, pixelSize.x, pixelSize.y}, covers)) {
            const Color& background = frame.background;
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Set even when the clear was left out, as from here on the framebuffer holds part of this
        // frame. A later Submit must not clear that away.
        cleared = true;
    }
    for (; submitted < frame.calls.size(); ++submitted) {
        const Call& call = frame.calls[submitted];
        // `hidden` counts from the first call of this submission, while `submitted` moves on.
        if (!hidden[submitted - first]) Draw(call, std::span(&call.scissor, 1));
    }
}

// Draws the whole list of calls, but only inside `areas`; the rest of the framebuffer keeps the
// shown frame. End uses it only when nothing of the frame has been submitted, so it can start at
// the first call.
void TriangleBatch::SubmitWithin(std::span<const Rect> areas) {
    RestoreGl();
    // As in Submit, what opaque rectangles drawn later hide is left out, area by area.
    std::vector<Rect> covers;
    std::vector<std::vector<Rect>> scissors(frame.calls.size());
    for (std::size_t i = frame.calls.size(); i-- > 0;) {
        const Call& call = frame.calls[i];
        const Rect pixels = PixelsOfCall(call);
        for (const Rect& area : areas) {
            const Rect part = pixels.Intersection(area);
            // A call may be hidden in one area and seen in another, so each area is judged by
            // itself. A call left without scissors is not drawn at all.
            if (!part.IsEmpty() && (covers.empty() || !CoveredBy(part, covers))) {
                scissors[i].push_back(call.scissor.Intersection(area));
            }
        }
        if (const std::optional<Rect> cover = CoverOfCall(call)) covers.push_back(*cover);
    }
    const Color& background = frame.background;
    glClearColor(background.r, background.g, background.b, background.a);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : areas) {
        // The old frame is still there and must be wiped, or blended calls would be laid over it.
        // Where opaque rectangles fill the area, they do that themselves.
        if (CoveredBy(area, covers)) continue;
        // GL counts rows from the bottom: in a window 600 high, an area from 100 to 150 starts at
        // 600 - 150 = 450.
        glScissor(static_cast<int>(area.x), static_cast<int>(pixelSize.y - area.Max().y), static_cast<int>(area.w),
                  static_cast<int>(area.h));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < frame.calls.size(); ++i) {
        if (!scissors[i].empty()) Draw(frame.calls[i], scissors[i]);
    }
    // Leaves the same marks as Submit, so that the frame counts as drawn to its end.
    cleared = true;
    submitted = frame.calls.size();
}

Rect TriangleBatch::PixelsOfCall(const Call& call) const {
    // A copy has no vertices; its scissor is exactly the rectangle it fills.
    if (call.copiedFrom) return call.scissor;
    return PixelsOf(std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount), call.scissor);
}

// A copy replaces the pixels under it, so it covers its whole scissor. Opaque triangles count only
// when the call holds a single rectangle, as CoverOf wants four vertices; two rectangles gathered
// in one call hide nothing.
std::optional<Rect> TriangleBatch::CoverOfCall(const Call& call) const {
    if (call.copiedFrom) return call.scissor;
    if (!IsOpaque(call.brush.shading)) return std::nullopt;
    return CoverOf(std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount), call.scissor);
}

std::vector<std::uint64_t> TriangleBatch::TilesOf(const Frame& drawn) const {
    // Rounded up, so that the last tiles may reach past the window: 1000 by 500 pixels make 32 by
    // 16 tiles.
    const glm::ivec2 count = (glm::ivec2(drawn.pixelSize) + kTileSide - 1) / kTileSide;
    std::vector<std::uint64_t> tiles(static_cast<std::size_t>(count.x) * count.y);
    const auto mark = [&](const Rect& pixels, std::uint64_t hash) {
        if (pixels.IsEmpty()) return;
        const glm::ivec2 low = glm::ivec2(pixels.Min()) / kTileSide;
        // The far edge lies just outside the rectangle, hence the one less: pixels from 0 to 32
        // touch tile 0 alone, as 31 / 32 is 0.
        const glm::ivec2 high = glm::min((glm::ivec2(glm::ceil(pixels.Max())) - 1) / kTileSide, count - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                std::uint64_t& tile = tiles[static_cast<std::size_t>(y) * count.x + x];
                // Mixed onto what was drawn there before, so a tile depends on what touches it and
                // in which order. A tile that nothing touches stays 0.
                tile = Mix(tile, hash);
            }
        }
    };
    for (const Call& call : drawn.calls) {
        // Not the texture's version: where a texture changed is told apart in ChangedSinceShown.
        std::uint64_t state = Mix(
            Mix(static_cast<std::uint64_t>(call.brush.shading), reinterpret_cast<std::uintptr_t>(call.brush.texture)),
            HashOf(call.scissor));
        if (call.copiedFrom) {
            // The corner it is copied from is part of the hash, so that a picture scrolled within
            // the same rectangle counts as changed.
            mark(call.scissor, Mix(state, HashOf({call.copiedFrom->x, call.copiedFrom->y, 0, 0})));
            continue;
        }
        const BatchVertex* vertices = drawn.vertices.data() + call.firstVertex;
        const unsigned* indices = drawn.indices.data() + call.firstIndex;
        for (std::size_t i = 0; i + 2 < call.indexCount; i += 3) {
            const BatchVertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            std::uint64_t hash = state;
            // The corners are hashed by content, not by index. A triangle thus keeps its hash when
            // others are added before it in the buffers, and only the tiles of the new ones
            // differ.
            for (const BatchVertex* corner : {&a, &b, &c}) {
                // A vertex of four floats and four colour bytes has 20 bytes, and so makes five
                // words.
                std::array<std::uint32_t, sizeof(BatchVertex) / sizeof(std::uint32_t)> words;
                std::memcpy(words.data(), corner, sizeof(BatchVertex));
                for (const std::uint32_t word : words) hash = Mix(hash, word);
            }
            mark(PixelsOf(a, b, c, call.scissor), hash);
        }
    }
    return tiles;
}

// Finds changes in two ways: tiles with another hash, where other shapes are drawn, and changed
// texels, where the same shapes show another picture. It needs a shown frame of the same size and
// as many tiles, which End checks before the call.
std::vector<Rect> TriangleBatch::ChangedSinceShown(const std::vector<std::uint64_t>& tiles) const {
    const glm::ivec2 count = (glm::ivec2(pixelSize) + kTileSide - 1) / kTileSide;
    // A frame that differs almost everywhere, as a view's first does, is drawn whole without more ado.
    std::size_t differing = 0;
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) differing += tiles[tile] != shownTiles[tile];
    // In a window of 1000 by 500 the limit is 300,000 pixels. At 1024 pixels a tile, 293 differing
    // tiles are past it and 292 are not.
    if (static_cast<float>(differing * kTileSide * kTileSide) > kMostRedrawn * pixelSize.x * pixelSize.y) {
        return {{0, 0, pixelSize.x, pixelSize.y}};
    }
    std::vector<PixelArea> changed;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x;) {
            const auto differs = [&](int column) {
                const std::size_t tile = static_cast<std::size_t>(y) * count.x + column;
                return tiles[tile] != shownTiles[tile];
            };
            if (!differs(x)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < count.x && differs(x)) ++x;
            // Neighbours in a row become one area: if the columns 3, 4 and 5 differ, it starts at
            // 96 and is 96 wide.
            changed.emplace_back(first * kTileSide, y * kTileSide, (x - first) * kTileSide, kTileSide);
        }
    }
    // What the shown frame's textures were when it was drawn; a texture that changed within it counts as unknown.
    std::vector<std::pair<const Texture*, std::uint64_t>> shownVersions;
    for (const Call& call : shown->calls) {
        if (!call.brush.texture) continue;
        const auto known =
            std::ranges::find(shownVersions, call.brush.texture, &std::pair<const Texture*, std::uint64_t>::first);
        if (known == shownVersions.end()) {
            shownVersions.emplace_back(call.brush.texture, call.version);
        } else if (known->second != call.version) {
            // No texture has version 0, so it equals no call's version below, and every call with
            // this texture is taken as changed as a whole.
            known->second = 0;
        }
    }
    const auto add = [&](const Rect& pixels) {
        const Rect whole = Rect::Between(glm::floor(pixels.Min()), glm::ceil(pixels.Max()));
        if (!whole.IsEmpty()) changed.emplace_back(whole.x, whole.y, whole.w, whole.h);
    };
    for (const Call& call : frame.calls) {
        const Texture* texture = call.brush.texture;
        const auto known = std::ranges::find(shownVersions, texture, &std::pair<const Texture*, std::uint64_t>::first);
        // A texture that the shown frame did not draw with, or that is as it was, is told apart by the tiles.
        if (!texture || known == shownVersions.end() || known->second == call.version) continue;
        const auto vertices = std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount);
        std::optional<std::vector<glm::ivec4>> texels;
        // The shown frame may name a texture that is gone, by an address that a new one has taken
        // over. As versions are not shared between textures, the new one does not know the old
        // version, and its calls are drawn whole.
        if (known->second != 0) texels = texture->ChangedSince(known->second);
        if (!texels) {
            add(PixelsOfCall(call));
            continue;
        }
        // How far around a texel its colour spreads as it is drawn: filtered between texels, or smoothed.
        const float reach = call.copiedFrom ? 0 : IsSmoothed(call.brush.shading) ? kSmoothingReach : 1;
        // An empty list, as after WriteUnused alone, adds no area.
        for (const glm::ivec4& area : *texels) {
            const Rect grown = Rect{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.z),
                                    static_cast<float>(area.w)}
                                   .Inset(-reach);
            if (call.copiedFrom) {
                const Vec2 from = *call.copiedFrom;
                // A copy lays texels on pixels one to one, but rows count from the bottom in the
                // texture and from the top in the window. With a scissor from (100, 50) to (300,
                // 150) copied from (10, 20), texels at (30, 40) of 5 by 5 show at x = 100 + 30 -
                // 10 = 120 and y = 150 - (45 - 20) = 125.
                add(Rect{call.scissor.x + grown.x - from.x, call.scissor.Max().y - (grown.Max().y - from.y), grown.w,
                         grown.h}
                        .Intersection(call.scissor));
                continue;
            }
            const Vec2 size(texture->Width(), texture->Height());
            const unsigned* indices = frame.indices.data() + call.firstIndex;
            for (std::size_t i = 0; i + 2 < call.indexCount; i += 3) {
                const std::array corners{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
                if (const std::optional<Rect> pixels = PixelsShowing(grown, corners, size, call.scissor)) add(*pixels);
            }
        }
    }
    std::vector<PixelArea> merged = Grown(changed, 0, glm::ivec2(pixelSize));
    // Too many, and they are drawn as fewer, larger ones on an ever coarser grid.
    for (int grid = kTileSide; merged.size() > kMostAreas; grid *= 2) {
        for (PixelArea& area : merged) {
            // Starts are rounded down and ends up, so that an area only grows: on a grid of 32,
            // one from 70 to 90 becomes 64 to 96.
            const glm::ivec2 low = glm::ivec2(area) / grid * grid;
            const glm::ivec2 high = (glm::ivec2(area) + glm::ivec2(area.z, area.w) + grid - 1) / grid * grid;
            area = {low, high - low};
        }
        merged = Grown(merged, 0, glm::ivec2(pixelSize));
    }
    std::vector<Rect> areas;
    areas.reserve(merged.size());
    for (const PixelArea& area : merged) {
        areas.push_back({static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.z),
                         static_cast<float>(area.w)});
    }
    return areas;
}

// Draws one call within `scissors`, which are parts of the call's own scissor or that scissor
// itself. Program, blending, sampler and scissor test are set anew for triangles, so they do not
// depend on the call before.
void TriangleBatch::Draw(const Call& call, std::span<const Rect> scissors) {
    const auto toGl = [&](const Rect& box) { return glm::ivec4(box.x, pixelSize.y - box.Max().y, box.w, box.h); };
    if (call.copiedFrom) {
        if (!textureFramebuffer) glGenFramebuffers(1, &textureFramebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, textureFramebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, call.brush.texture->Id(), 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // Unscissored, software GL copies the rows as they are.
        glDisable(GL_SCISSOR_TEST);
        for (const Rect& box : scissors) {
            const glm::ivec4 glBox = toGl(box);
            // A part that ends 30 pixels above the scissor's lower edge is read 30 texel rows
            // further up, and one that starts further right, as many columns on.
            const glm::ivec2 source(*call.copiedFrom +
                                    Vec2(box.x - call.scissor.x, call.scissor.Max().y - box.Max().y));
            glBlitFramebuffer(source.x, source.y, source.x + glBox[2], source.y + glBox[3], glBox[0], glBox[1],
                              glBox[0] + glBox[2], glBox[1] + glBox[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        // Detached for the reason given in Smooth. The next line then puts the window's
        // framebuffer back for reading as well as drawing.
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }
    ProgramFor(call.brush.shading).Use();
    (IsOpaque(call.brush.shading) ? glDisable : glEnable)(GL_BLEND);
    if (call.brush.texture) glBindTexture(GL_TEXTURE_2D, call.brush.texture->Id());
    BindTexelSampler(IsSmoothed(call.brush.shading));
    glEnable(GL_SCISSOR_TEST);
    const auto vertices = std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount);
    const auto indices = std::span(frame.indices).subspan(call.firstIndex, call.indexCount);
    // Drawn in full, the call needs no sorting of its triangles.
    if (scissors.size() == 1 && scissors.front() == call.scissor) {
        const glm::ivec4 glBox = toGl(call.scissor);
        glScissor(glBox[0], glBox[1], glBox[2], glBox[3]);
        return DrawTriangles(vertices, indices);
    }
    // Into a part of its own scissor, only the triangles that touch it: GL works on every vertex drawn, wherever it
    // falls.
    bool uploaded = false;
    for (const Rect& box : scissors) {
        shownIndices.clear();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (!PixelsOf(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], box).IsEmpty()) {
                // The kept triangles stay in their order, which matters where blended ones
                // overlap.
                shownIndices.insert(shownIndices.end(), {indices[i], indices[i + 1], indices[i + 2]});
            }
        }
        if (shownIndices.empty()) continue;
        const glm::ivec4 glBox = toGl(box);
        glScissor(glBox[0], glBox[1], glBox[2], glBox[3]);
        // The first part with any triangles uploads the vertices, and later parts replace just the
        // indices. That works because DrawTriangles leaves the vertex array bound, and the index
        // buffer with it.
        if (std::exchange(uploaded, true)) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shownIndices.size() * sizeof(unsigned)),
                         shownIndices.data(), GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(shownIndices.size()), GL_UNSIGNED_INT, nullptr);
        } else {
            DrawTriangles(vertices, shownIndices);
        }
    }
}

// The vertex array brings the index buffer along, but the binding of GL_ARRAY_BUFFER is not part
// of it, so the vertex buffer is bound by hand before the upload. Indices count from the first of
// `someVertices`.
void TriangleBatch::DrawTriangles(std::span<const BatchVertex> someVertices, std::span<const unsigned> someIndices) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(someVertices.size_bytes()), someVertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(someIndices.size_bytes()), someIndices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(someIndices.size()), GL_UNSIGNED_INT, nullptr);
}

bool TriangleBatch::Frame::SameAs(const Frame& other) const {
    // Vertices have no padding between their fields.
    static_assert(sizeof(BatchVertex) == 2 * sizeof(Vec2) + sizeof(Pixel));
    // The numbers of vertices are compared before their bytes, as memcmp reads equally far into
    // both.
    return framebuffer == other.framebuffer && pixelSize == other.pixelSize && background == other.background &&
           calls == other.calls && indices == other.indices && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(BatchVertex)) == 0;
}

// Pixel size, background and framebuffer stay as they are until Begin sets them.
void TriangleBatch::Frame::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

// Lays texels on pixels one to one and without blending, so what was there is replaced.
// `lowerLeft` is the texel for the lower left pixel of `pixels`, which should lie on whole pixels,
// as only `clip` is rounded here.
void TriangleBatch::Copy(const Texture& from, Vec2 lowerLeft, const Rect& pixels, const Rect& clip) {
    const Rect shown = pixels.Intersection(Rect::Between(glm::round(clip.Min()), glm::round(clip.Max())))
                           .Intersection({0, 0, pixelSize.x, pixelSize.y});
    if (shown.IsEmpty()) return;
    // Puts the vertices added so far before the copy, so that the order of drawing is kept.
    Flush();
    // The source corner moves with the cut: if 10 columns are cut off at the left and 20 rows at
    // the bottom, it moves 10 texels right and 20 up.
    frame.calls.push_back({.brush = {Shading::Textured, &from},
                           .version = from.Version(),
                           .scissor = shown,
                           .copiedFrom = lowerLeft + Vec2(shown.x - pixels.x, pixels.Max().y - shown.Max().y)});
}

// Draws at once into a texture, outside the frame's list of calls. The two textures must differ,
// as GL leaves it undefined to read the one being drawn into.
void TriangleBatch::Smooth(const Texture& rough, const Texture& into, std::span<const glm::ivec4> areas) {
    // The vertex lists are borrowed below, so what waits in them has to be put into a call first.
    Flush();
    // Must come before the framebuffer is bound: a watcher may answer by drawing what still shows
    // the old pixels, and that changes the GL state.
    into.Changing();
    const glm::ivec2 size(into.Width(), into.Height());
    if (!textureFramebuffer) glGenFramebuffers(1, &textureFramebuffer);
    // Each texel is smoothed where it lies, whatever rectangle it is drawn in, so that the areas of one frame and the
    // whole of another give the same pixels.
    const GlProgram& program = MadeWhenNeeded(smoothingProgram, "#define SMOOTHED\n#define IN_PLACE");
    program.Use();
    // Set each time, as it is the size of this texture and not of the window.
    glUniform2f(program.Uniform("pixelSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into.Id(), 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, rough.Id());
    BindTexelSampler(true);
    for (const glm::ivec4& area : areas) {
        const glm::ivec2 low = glm::clamp(glm::ivec2(area), glm::ivec2(0), size);
        // Clamped to `low` at least, so that no side is negative. In a texture 100 wide, an area
        // from 90 to 110 ends at 100, and one wholly outside comes out empty.
        const glm::ivec2 high = glm::clamp(glm::ivec2(area) + glm::ivec2(area.z, area.w), low, size);
        if (low == high) continue;
        // Rows from the top, as the painter counts them.
        AddRect(Rect::Between(Vec2(low.x, size.y - high.y), Vec2(high.x, size.y - low.y)), {},
                Pixel{255, 255, 255, 255}, Pixel{255, 255, 255, 255});
    }
    DrawTriangles(vertices, indices);
    // Otherwise the next Flush would put these rectangles into the frame.
    vertices.clear();
    indices.clear();
    // Left attached, the texture could never be freed.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // Brings back the window's framebuffer and viewport.
    RestoreGl();
}

// To be called before the vertices of a shape are added, as they are drawn with the brush and
// scissor set at the time of the next Flush. `bounds` must enclose the shape, or a scissor that
// cuts it wrongly could be kept.
void TriangleBatch::Prepare(const Brush& newBrush, const Rect& clip, const Rect& bounds) {
    const Rect wanted =
        Rect::Between(glm::round(clip.Min()), glm::round(clip.Max())).Intersection({0, 0, pixelSize.x, pixelSize.y});
    // A shape that neither rectangle cuts does not care which of them is set.
    const bool scissorServes = scissor == wanted || (Encloses(scissor, bounds) && Encloses(wanted, bounds));
    if (scissorServes && brush == newBrush) return;
    // Before the two assignments, as it records the old brush and scissor with the waiting
    // vertices.
    Flush();
    brush = newBrush;
    scissor = wanted.IsEmpty() ? Rect{} : wanted;
}

// Goes round from the top left corner. The upper two corners take one colour and the lower two the
// other, which GL blends into an even gradient. Alone in an opaque call, its four corners are what
// CoverOf looks for.
void TriangleBatch::AddRect(const Rect& rect, const Rect& uv, Pixel top, Pixel bottom) {
    const unsigned first = Add({rect.Min(), uv.Min(), top});
    Add({{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, top});
    Add({rect.Max(), uv.Max(), bottom});
    Add({{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, bottom});
    AddQuad(first, first + 1, first + 2, first + 3);
}

// Opaque and blended variants share a program, as Draw sets the blending. What is not named here,
// Opaque among it, gets the plain program without a texture.
const GlProgram& TriangleBatch::ProgramFor(Shading shading) {
    if (shading == Shading::Textured) return texturedProgram;
    if (shading == Shading::Smoothed || shading == Shading::SmoothedOpaque) {
        return MadeWhenNeeded(smoothedProgram, "#define TEXTURED\n#define SMOOTHED");
    }
    if (shading == Shading::Grey) return MadeWhenNeeded(greyProgram, "#define TEXTURED\n#define GREY");
    if (shading == Shading::SmoothedGrey) {
        return MadeWhenNeeded(smoothedGreyProgram, "#define TEXTURED\n#define SMOOTHED\n#define GREY");
    }
    return MadeWhenNeeded(plainProgram, "");
}

const GlProgram& TriangleBatch::MadeWhenNeeded(std::unique_ptr<GlProgram>& program, std::string_view defines) {
    if (!program) {
        program = std::make_unique<GlProgram>("painter", defines);
        // Begin passes a new size only to programs that exist by then, so a new one is given the
        // present size here.
        SetPixelSize(*program, pixelSize);
    }
    return *program;
}

// glUniform2f writes to the program in use, hence Use first. The program stays in use afterwards,
// so a caller that draws next has to choose its own.
void TriangleBatch::SetPixelSize(const GlProgram& program, Vec2 size) {
    program.Use();
    glUniform2f(program.Uniform("pixelSize"), size.x, size.y);
}

}  // namespace torvane
