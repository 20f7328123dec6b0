// A mesh's copy in GL memory. The scene renderer owns it.
#pragma once

#include <vector>

#include "platform/scene3d/mesh.h"

namespace torvane {

class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // The index is that of the mesh's part.
    void Draw(std::size_t part) const;

private:
    struct Range {
        std::size_t firstIndex;
        int indexCount;
        std::uint32_t lowestVertex, highestVertex;
    };

    // Indices take 16 bits where they fit.
    unsigned indexType;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::vector<Range> ranges;
};

}  // namespace torvane
