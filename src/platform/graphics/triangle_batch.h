// Gathers the painter's triangles, in window pixels, and hands them to GL in as few calls as it can. The painter owns
// it. A frame's calls wait until the frame ends, and a frame that is exactly the last one is not drawn again: the
// window still shows it. Nor is any part of a frame where it draws what the last one drew there, with textures that
// did not change there: the framebuffer keeps what it is given from frame to frame.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/gl_program.h"
#include "platform/graphics/texture.h"

namespace torvane {

struct BatchVertex {
    Vec2 position, uv;
    Pixel color;
};

// Without a GPU every pixel counts, so large plain areas are worth a draw call that samples or blends nothing.
// The smoothed ones are for rough 3D pictures; an opaque one, laid at full strength, covers what is below unblended.
enum class Shading { Opaque, Plain, Textured, Smoothed, SmoothedOpaque, Grey, SmoothedGrey };

// A change of one texel of a rough picture changes its smoothed look this far around, in texels.
constexpr int kSmoothingReach = 5;

struct Brush {
    Shading shading = Shading::Plain;
    const Texture* texture = nullptr;

    bool operator==(const Brush&) const = default;
};

class TriangleBatch : public TextureWatcher {
public:
    TriangleBatch();
    ~TriangleBatch();

    // Draws into the framebuffer that is bound now, cleared to `background` first.
    void Begin(Vec2 newPixelSize, Color background);
    // Draws the frame, unless `force` is false and it is the frame that was drawn last, with the same textures as
    // they were then. Returns whether it drew.
    bool End(bool force);
    // The next frame is drawn whatever it holds, as when the window has lost its pixels.
    void ForgetShown() { shown.reset(); }
    // Sets all the GL state that drawing depends on.
    void RestoreGl();
    // Leaves GL in its default state, for other code.
    void ReleaseGl();
    // Ends the current batch.
    void Flush();
    // Copies the texels of `from` from `lowerLeft` on (in GL texels) onto the window's `pixels` (from its top left),
    // as far as `clip` lets them.
    void Copy(const Texture& from, Vec2 lowerLeft, const Rect& pixels, const Rect& clip);
    // Smooths areas of a rough picture into another texture of its size (Painter::Smooth).
    void Smooth(const Texture& rough, const Texture& into, std::span<const glm::ivec4> areas);

    // Comes before the triangles of each shape; `bounds` encloses them.
    void Prepare(const Brush& newBrush, const Rect& clip, const Rect& bounds);
    // Returns its index.
    unsigned Add(const BatchVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<unsigned>(vertices.size() - 1);
    }
    void AddTriangle(unsigned a, unsigned b, unsigned c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners in order around it.
    void AddQuad(unsigned a, unsigned b, unsigned c, unsigned d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    void AddRect(const Rect& rect, const Rect& uv, Pixel top, Pixel bottom);

    Vec2 PixelSize() const { return pixelSize; }
    // Where the last frame was drawn, in window pixels from the top left.
    std::span<const Rect> Redrawn() const { return redrawn; }

private:
    // A batch of the frame, or a copy of a texture's texels from `copiedFrom` on into the scissor.
    struct Call {
        Brush brush;
        std::uint64_t version = 0;
        Rect scissor;
        std::size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        std::optional<Vec2> copiedFrom;
        bool operator==(const Call&) const = default;
    };
    struct Frame {
        // Where it is drawn.
        int framebuffer = 0;
        Vec2 pixelSize{0};
        Color background;
        std::vector<Call> calls;
        std::vector<BatchVertex> vertices;
        std::vector<unsigned> indices;
        bool SameAs(const Frame& other) const;
        void Clear();
    };

    void BeforeChange(const Texture& texture) override;
    // Draws the calls of the frame that are not drawn yet.
    void Submit();
    // Draws the whole frame, but only within `areas`, which do not overlap.
    void SubmitWithin(std::span<const Rect> areas);
    // Where the frame differs from the one shown, whose tiles held `shownTiles`, given what its tiles hold.
    std::vector<Rect> ChangedSinceShown(const std::vector<std::uint64_t>& tiles) const;
    // The whole pixels of the frame that the call may touch, and those that it surely covers, opaque.
    Rect PixelsOfCall(const Call& call) const;
    std::optional<Rect> CoverOfCall(const Call& call) const;
    // What the frame draws into each tile of the window, as one hash a tile.
    std::vector<std::uint64_t> TilesOf(const Frame& drawn) const;
    // Into each of the scissors, which lie within the call's own.
    void Draw(const Call& call, std::span<const Rect> scissors);
    void DrawTriangles(std::span<const BatchVertex> someVertices, std::span<const unsigned> someIndices);
    // The smoothing reads whole texels, clamped to the edge, which a sampler does for less than the shader can; a
    // filtered read of four texels at a texel's middle gives the same colour at four times the cost.
    void BindTexelSampler(bool wanted);
    const GlProgram& ProgramFor(Shading shading);
    const GlProgram& MadeWhenNeeded(std::unique_ptr<GlProgram>& program, std::string_view defines);
    static void SetPixelSize(const GlProgram& program, Vec2 size);

    GlProgram texturedProgram{"painter", "#define TEXTURED"};
    // Made when first needed: the first frame draws only through textures, and most games start without anything grey.
    std::unique_ptr<GlProgram> plainProgram, smoothedProgram, greyProgram, smoothedGreyProgram, smoothingProgram;
    // For drawing into a texture and reading from one.
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, textureFramebuffer = 0, texelSampler = 0;
    int framebuffer = 0;
    Vec2 pixelSize{0};

    Brush brush;
    Rect scissor;
    std::vector<BatchVertex> vertices;
    std::vector<unsigned> indices;
    // Those of a call's triangles that are drawn into a part of it.
    std::vector<unsigned> shownIndices;
    Frame frame;
    std::optional<Frame> shown;
    std::vector<std::uint64_t> shownTiles;
    std::vector<Rect> redrawn;
    std::size_t submitted = 0;
    bool cleared = false;
};

}  // namespace torvane
