#include "platform/scene3d/gpu_mesh.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>

namespace torvane {
namespace {

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) {
    std::vector<std::uint32_t> indices;
    for (const MeshPart& part : mesh.parts) {
        Range& range = ranges.emplace_back(Range{indices.size(), static_cast<int>(part.indices.size()), 0, 0});
        if (part.indices.empty()) continue;
        range.lowestVertex = std::ranges::min(part.indices);
        range.highestVertex = std::ranges::max(part.indices);
        indices.insert(indices.end(), part.indices.begin(), part.indices.end());
    }

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    DescribeAttribute(0, 3, offsetof(MeshVertex, position));
    DescribeAttribute(1, 3, offsetof(MeshVertex, normal));
    DescribeAttribute(2, 4, offsetof(MeshVertex, color));
    DescribeAttribute(3, 2, offsetof(MeshVertex, uv));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuMesh::Draw(std::size_t part) const {
    const Range& range = ranges[part];
    glBindVertexArray(vertexArray);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets into the bound buffer as pointers.
    const void* first = reinterpret_cast<void*>(range.firstIndex * sizeof(std::uint32_t));
    glDrawRangeElements(GL_TRIANGLES, range.lowestVertex, range.highestVertex, range.indexCount, GL_UNSIGNED_INT,
                        first);
}

}  // namespace torvane
