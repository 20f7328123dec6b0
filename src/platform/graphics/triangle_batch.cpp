#include "platform/graphics/triangle_batch.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    glBindVertexArray(0);
}

TriangleBatch::~TriangleBatch() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void TriangleBatch::Begin(Vec2 newPixelSize) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    if (pixelSize != newPixelSize) {
        pixelSize = newPixelSize;
        SetPixelSize(texturedProgram, pixelSize);
        for (const auto* program : {&plainProgram, &greyProgram}) {
            if (*program) SetPixelSize(**program, pixelSize);
        }
    }
    RestoreGl();
}

void TriangleBatch::RestoreGl() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

void TriangleBatch::ReleaseGl() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TriangleBatch::Flush() {
    if (indices.empty()) return;
    ProgramFor(brush.shading).Use();
    (brush.shading == Shading::Opaque ? glDisable : glEnable)(GL_BLEND);
    if (brush.texture) glBindTexture(GL_TEXTURE_2D, brush.texture->Id());
    const glm::ivec4 box(scissor.x, pixelSize.y - scissor.Max().y, scissor.w, scissor.h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(BatchVertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(unsigned), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    vertices.clear();
    indices.clear();
}

void TriangleBatch::Prepare(const Brush& newBrush, const Rect& clip, const Rect& bounds) {
    const Rect wanted =
        Rect::Between(glm::round(clip.Min()), glm::round(clip.Max())).Intersection({0, 0, pixelSize.x, pixelSize.y});
    // A shape that neither rectangle cuts does not care which of them is set.
    const bool scissorServes = scissor == wanted || (Encloses(scissor, bounds) && Encloses(wanted, bounds));
    if (scissorServes && brush == newBrush) return;
    Flush();
    brush = newBrush;
    scissor = wanted.IsEmpty() ? Rect{} : wanted;
}

void TriangleBatch::AddRect(const Rect& rect, const Rect& uv, Pixel top, Pixel bottom) {
    const unsigned first = Add({rect.Min(), uv.Min(), top});
    Add({{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, top});
    Add({rect.Max(), uv.Max(), bottom});
    Add({{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, bottom});
    AddQuad(first, first + 1, first + 2, first + 3);
}

const GlProgram& TriangleBatch::ProgramFor(Shading shading) {
    if (shading == Shading::Textured) return texturedProgram;
    if (shading == Shading::Smoothed) return MadeWhenNeeded(smoothedProgram, "#define TEXTURED\n#define SMOOTHED");
    if (shading == Shading::Grey) return MadeWhenNeeded(greyProgram, "#define TEXTURED\n#define GREY");
    if (shading == Shading::SmoothedGrey) {
        return MadeWhenNeeded(smoothedGreyProgram, "#define TEXTURED\n#define SMOOTHED\n#define GREY");
    }
    return MadeWhenNeeded(plainProgram, "");
}

const GlProgram& TriangleBatch::MadeWhenNeeded(std::unique_ptr<GlProgram>& program, std::string_view defines) {
    if (!program) {
        program = std::make_unique<GlProgram>("painter", defines);
        SetPixelSize(*program, pixelSize);
    }
    return *program;
}

void TriangleBatch::SetPixelSize(const GlProgram& program, Vec2 size) {
    program.Use();
    glUniform2f(program.Uniform("pixelSize"), size.x, size.y);
}

}  // namespace torvane
