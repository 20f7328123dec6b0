// The colour and depth buffers that 3D pictures are drawn into, with several samples to a pixel for smooth edges. A
// picture takes the part at the bottom left that it needs, so that one target serves pictures of every size. The scene
// renderer owns it.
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
    // Binds it, and clears the part of that size, to which it also cuts all drawing until the next Begin.
    void Begin(glm::ivec2 part, Color background);
    // Averages the samples of that part into a texture of its size, bottom row first.
    void Resolve(const Texture& texture) const;

private:
    glm::ivec2 size, used{0};
    unsigned framebuffer = 0, resolveFramebuffer = 0, colorBuffer = 0, depthBuffer = 0;
};

}  // namespace torvane
