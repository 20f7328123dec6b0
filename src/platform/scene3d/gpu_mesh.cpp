/*
 * Copies a mesh into GL buffers once and then draws runs of its parts from them. The constructor
 * joins the parts' indices, in order, into one index buffer and notes where each part begins,
 * which lets one call draw several neighbouring parts. It also writes each part's slot into the
 * packed normals of its vertices and finds out whether a vertex would need two different slots.
 * Construction, drawing and destruction all need the GL context to be current.
 */
#include "platform/scene3d/gpu_mesh.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

static_assert(sizeof(MeshVertex) == 24, "vertices go to GL as they are");

void DescribeAttribute(GLuint location, GLint count, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    glVertexAttribPointer(location, count, type, normalized, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
}

// The order has to be that of the parts, since the constructor counts each `firstIndex` in the
// same way.
template <class Index>
std::vector<Index> JoinedIndices(const Mesh& mesh) {
    std::vector<Index> indices;
    for (const MeshPart& part : mesh.parts) indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    return indices;
}

template <class Index>
void UploadIndices(const Mesh& mesh) {
    const std::vector<Index> indices = JoinedIndices<Index>(mesh);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(Index), indices.data(), GL_STATIC_DRAW);
}

}  // namespace

// Index 65535 still fits 16 bits, so a mesh of up to 65536 vertices gets the short type.
GpuMesh::GpuMesh(const Mesh& mesh)
    : indexType(mesh.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + 1u ? GL_UNSIGNED_SHORT
                                                                                       : GL_UNSIGNED_INT) {
    std::size_t firstIndex = 0;
    for (const MeshPart& part : mesh.parts) {
        Range& range = ranges.emplace_back(Range{firstIndex, static_cast<int>(part.indices.size()), 0, 0});
        firstIndex += part.indices.size();
        // An empty part has no lowest or highest index to look for. Its zeros stay, and Draw
        // passes over it.
        if (part.indices.empty()) continue;
        range.lowestVertex = std::ranges::min(part.indices);
        range.highestVertex = std::ranges::max(part.indices);
    }

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Bound before the rest, because the vertex array records the index buffer and the attribute
    // layout that are set below.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    std::vector<MeshVertex> vertices = mesh.vertices;
    std::vector<int> slots(vertices.size(), -1);
    for (const MeshPart& part : mesh.parts) {
        for (const std::uint32_t index : part.indices) {
            // A vertex has room for one tag. If parts of slots 0 and 1 both use it, the later tag
            // stays and joining is ruled out; two parts of the same slot do no harm.
            partsCanJoin &= slots[index] < 0 || slots[index] == part.slot;
            slots[index] = part.slot;
            vertices[index].normal = vertices[index].normal.WithSlot(part.slot);
        }
    }
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (indexType == GL_UNSIGNED_SHORT) {
        UploadIndices<std::uint16_t>(mesh);
    } else {
        UploadIndices<std::uint32_t>(mesh);
    }
    DescribeAttribute(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    // In whole steps, so that the slot comes through as it is: the shader scales the normal to length one anyway.
    DescribeAttribute(1, 4, GL_INT_2_10_10_10_REV, false, offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    DescribeAttribute(3, 2, GL_UNSIGNED_SHORT, true, offsetof(MeshVertex, uv));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

// Parts of 6, 0 and 12 indices begin at 0, 6 and 6. Drawing parts 1 to 2 then takes 12 indices
// from index 6 on, which is byte 12 in a 16-bit buffer.
void GpuMesh::Draw(std::size_t firstPart, std::size_t lastPart) const {
    Range joined{ranges[firstPart].firstIndex, 0, std::numeric_limits<std::uint32_t>::max(), 0};
    for (std::size_t part = firstPart; part <= lastPart; ++part) {
        const Range& range = ranges[part];
        if (range.indexCount == 0) continue;
        joined.indexCount += range.indexCount;
        joined.lowestVertex = std::min(joined.lowestVertex, range.lowestVertex);
        joined.highestVertex = std::max(joined.highestVertex, range.highestVertex);
    }
    if (joined.indexCount == 0) return;
    const std::size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glBindVertexArray(vertexArray);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    const void* first = reinterpret_cast<void*>(joined.firstIndex * indexSize);
    glDrawRangeElements(GL_TRIANGLES, joined.lowestVertex, joined.highestVertex, joined.indexCount, indexType, first);
}

}  // namespace torvane
