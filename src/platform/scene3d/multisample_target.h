// The colour and depth buffers that a 3D picture is drawn into, with several samples to a pixel for smooth edges. The
// scene renderer owns it.
#pragma once

#include "platform/graphics/texture.h"

namespace torvane {

class MultisampleTarget {
public:
    explicit MultisampleTarget(glm::ivec2 size);
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;
    ~MultisampleTarget();

    glm::ivec2 Size() const { return size; }
    // Binds and clears it.
    void Begin(Color background) const;
    // Averages the samples into a texture of the same size, bottom row first.
    void Resolve(const Texture& texture) const;

private:
    glm::ivec2 size;
    unsigned framebuffer = 0, resolveFramebuffer = 0, colorBuffer = 0, depthBuffer = 0;
};

}  // namespace torvane
