#include "platform/graphics/triangle_batch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// The smallest rectangle around the vertices, which are not none.
Rect BoundsOf(std::span<const BatchVertex> vertices) {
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
    return Rect::Between(glm::floor(bounds.Min()), glm::ceil(bounds.Max())).Intersection(scissor);
}

// The whole pixels that an opaque rectangle of four corners covers, within its scissor.
std::optional<Rect> CoverOf(std::span<const BatchVertex> vertices, const Rect& scissor) {
    if (vertices.size() != 4) return std::nullopt;
    const Rect bounds = BoundsOf(vertices);
    // Each corner once: a rectangle, not a sliver that folds back on itself.
    for (std::size_t a = 0; a < vertices.size(); ++a) {
        const Vec2 at = vertices[a].position;
        if ((at.x != bounds.x && at.x != bounds.Max().x) || (at.y != bounds.y && at.y != bounds.Max().y)) {
            return std::nullopt;
        }
        for (std::size_t b = a + 1; b < vertices.size(); ++b) {
            if (vertices[b].position == at) return std::nullopt;
        }
    }
    const Rect inner = Rect::Between(glm::ceil(bounds.Min()), glm::floor(bounds.Max())).Intersection(scissor);
    return inner.IsEmpty() ? std::nullopt : std::optional(inner);
}

// Whether every pixel of `box` lies under one of the covers: on the grid that their edges make within it, each cell.
bool CoveredBy(const Rect& box, std::span<const Rect> covers) {
    if (box.IsEmpty()) return true;
    std::vector<float> xs{box.x, box.Max().x}, ys{box.y, box.Max().y};
    for (const Rect& cover : covers) {
        const Rect part = cover.Intersection(box);
        if (part.IsEmpty()) continue;
        xs.insert(xs.end(), {part.x, part.Max().x});
        ys.insert(ys.end(), {part.y, part.Max().y});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            const Vec2 middle((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
            if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Contains(middle); })) return false;
        }
    }
    return true;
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
    if (textureFramebuffer) glDeleteFramebuffers(1, &textureFramebuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void TriangleBatch::Begin(Vec2 newPixelSize, Color background) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    frame.Clear();
    frame.pixelSize = newPixelSize;
    frame.background = background;
    submitted = 0;
    cleared = false;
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
    const bool same = !force && !cleared && shown && shown->SameAs(frame);
    if (!same) {
        Submit();
        if (!shown) shown = Frame{};
        // The frame's buffers are kept for the next one.
        std::swap(*shown, frame);
    }
    frame.Clear();
    submitted = 0;
    ReleaseGl();
    return !same;
}

void TriangleBatch::BeforeChange(const Texture& texture) {
    if (brush.texture == &texture) Flush();
    const auto waiting = std::span(frame.calls).subspan(submitted);
    if (std::ranges::any_of(waiting, [&](const Call& call) { return call.brush.texture == &texture; })) Submit();
}

void TriangleBatch::Submit() {
    if (cleared && submitted == frame.calls.size()) return;
    RestoreGl();
    // Without a GPU every pixel counts: what lies wholly under opaque rectangles drawn after it is left out, and so is
    // the clear where they cover the whole window.
    const std::size_t first = submitted;
    std::vector<Rect> covers;
    std::vector<bool> hidden(frame.calls.size() - first);
    for (std::size_t i = frame.calls.size(); i-- > first;) {
        const Call& call = frame.calls[i];
        const auto vertices = std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount);
        hidden[i - first] =
            !covers.empty() && CoveredBy(call.copiedFrom ? call.scissor : PixelsOf(vertices, call.scissor), covers);
        const bool opaque = call.brush.shading == Shading::Opaque || call.brush.shading == Shading::SmoothedOpaque;
        if (call.copiedFrom) {
            covers.push_back(call.scissor);
        } else if (const std::optional<Rect> cover = opaque ? CoverOf(vertices, call.scissor) : std::nullopt) {
            covers.push_back(*cover);
        }
    }
    if (!cleared) {
        if (!CoveredBy({0, 0, pixelSize.x, pixelSize.y}, covers)) {
            const Color& background = frame.background;
            glClearColor(background.r, background.g, background.b, background.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        cleared = true;
    }
    for (; submitted < frame.calls.size(); ++submitted) {
        if (!hidden[submitted - first]) Draw(frame.calls[submitted]);
    }
}

void TriangleBatch::Draw(const Call& call) {
    const Rect& box = call.scissor;
    const glm::ivec4 glBox(box.x, pixelSize.y - box.Max().y, box.w, box.h);
    if (call.copiedFrom) {
        if (!textureFramebuffer) glGenFramebuffers(1, &textureFramebuffer);
        const glm::ivec2 source(*call.copiedFrom), size(box.Size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, textureFramebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, call.brush.texture->Id(), 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // Unscissored, software GL copies the rows as they are.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(source.x, source.y, source.x + size.x, source.y + size.y, glBox[0], glBox[1],
                          glBox[0] + size.x, glBox[1] + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }
    ProgramFor(call.brush.shading).Use();
    const bool covers = call.brush.shading == Shading::Opaque || call.brush.shading == Shading::SmoothedOpaque;
    (covers ? glDisable : glEnable)(GL_BLEND);
    if (call.brush.texture) glBindTexture(GL_TEXTURE_2D, call.brush.texture->Id());
    glEnable(GL_SCISSOR_TEST);
    glScissor(glBox[0], glBox[1], glBox[2], glBox[3]);
    DrawTriangles(std::span(frame.vertices).subspan(call.firstVertex, call.vertexCount),
                  std::span(frame.indices).subspan(call.firstIndex, call.indexCount));
}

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
    return pixelSize == other.pixelSize && background == other.background && calls == other.calls &&
           indices == other.indices && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(BatchVertex)) == 0;
}

void TriangleBatch::Frame::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

void TriangleBatch::Copy(const Texture& from, Vec2 lowerLeft, const Rect& pixels, const Rect& clip) {
    const Rect shown = pixels.Intersection(Rect::Between(glm::round(clip.Min()), glm::round(clip.Max())))
                           .Intersection({0, 0, pixelSize.x, pixelSize.y});
    if (shown.IsEmpty()) return;
    Flush();
    frame.calls.push_back({.brush = {Shading::Textured, &from},
                           .version = from.Version(),
                           .scissor = shown,
                           .copiedFrom = lowerLeft + Vec2(shown.x - pixels.x, pixels.Max().y - shown.Max().y)});
}

void TriangleBatch::Smooth(const Texture& rough, const Texture& into, std::span<const glm::ivec4> areas) {
    Flush();
    into.Changing();
    const glm::ivec2 size(into.Width(), into.Height());
    if (!textureFramebuffer) glGenFramebuffers(1, &textureFramebuffer);
    // Each texel is smoothed where it lies, whatever rectangle it is drawn in, so that the areas of one frame and the
    // whole of another give the same pixels.
    const GlProgram& program = MadeWhenNeeded(smoothingProgram, "#define SMOOTHED\n#define IN_PLACE");
    program.Use();
    glUniform2f(program.Uniform("pixelSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into.Id(), 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, rough.Id());
    for (const glm::ivec4& area : areas) {
        const glm::ivec2 low = glm::clamp(glm::ivec2(area), glm::ivec2(0), size);
        const glm::ivec2 high = glm::clamp(glm::ivec2(area) + glm::ivec2(area.z, area.w), low, size);
        if (low == high) continue;
        // Rows from the top, as the painter counts them.
        AddRect(Rect::Between(Vec2(low.x, size.y - high.y), Vec2(high.x, size.y - low.y)), {},
                Pixel{255, 255, 255, 255}, Pixel{255, 255, 255, 255});
    }
    DrawTriangles(vertices, indices);
    vertices.clear();
    indices.clear();
    // Left attached, the texture could never be freed.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    RestoreGl();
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
        SetPixelSize(*program, pixelSize);
    }
    return *program;
}

void TriangleBatch::SetPixelSize(const GlProgram& program, Vec2 size) {
    program.Use();
    glUniform2f(program.Uniform("pixelSize"), size.x, size.y);
}

}  // namespace torvane
