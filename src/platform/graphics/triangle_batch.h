// Gathers the painter's triangles, in window pixels, and hands them to GL in as few calls as it can. The painter owns
// it.
#pragma once

#include <memory>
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
// The smoothed ones are for rough 3D pictures.
enum class Shading { Opaque, Plain, Textured, Smoothed, Grey, SmoothedGrey };

struct Brush {
    Shading shading = Shading::Plain;
    const Texture* texture = nullptr;

    bool operator==(const Brush&) const = default;
};

class TriangleBatch {
public:
    TriangleBatch();
    TriangleBatch(const TriangleBatch&) = delete;
    TriangleBatch& operator=(const TriangleBatch&) = delete;
    ~TriangleBatch();

    // Draws into the framebuffer that is bound now.
    void Begin(Vec2 newPixelSize);
    // Sets all the GL state that drawing depends on.
    void RestoreGl();
    // Leaves GL in its default state, for other code.
    void ReleaseGl();
    void Flush();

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

private:
    const GlProgram& ProgramFor(Shading shading);
    const GlProgram& MadeWhenNeeded(std::unique_ptr<GlProgram>& program, std::string_view defines);
    static void SetPixelSize(const GlProgram& program, Vec2 size);

    GlProgram texturedProgram{"painter", "#define TEXTURED"};
    // Made when first needed: the first frame draws only through textures, and most games start without anything grey.
    std::unique_ptr<GlProgram> plainProgram, smoothedProgram, greyProgram, smoothedGreyProgram;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int framebuffer = 0;
    Vec2 pixelSize{0};

    Brush brush;
    Rect scissor;
    std::vector<BatchVertex> vertices;
    std::vector<unsigned> indices;
};

}  // namespace torvane
