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

    // Whether each vertex tells the slot of the one part that uses it, so that parts with different slots, modulo
    // four, can be drawn in one go with a material for each.
    bool PartsCanJoin() const { return partsCanJoin; }
    // The indices are those of the mesh's parts, from the first to the last.
    void Draw(std::size_t firstPart, std::size_t lastPart) const;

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
    bool partsCanJoin = true;
};

}  // namespace torvane
