// The colour and depth buffers that 3D pictures are drawn into. A picture takes the part at the bottom left that it
// needs, so that one target serves pictures of every size. The scene renderer owns it.
#pragma once

#include "platform/graphics/gl_program.h"
#include "platform/graphics/texture.h"

namespace torvane {

class SceneTarget {
public:
    explicit SceneTarget(glm::ivec2 size);
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    glm::ivec2 Size() const { return size; }
    // Binds it, and clears the part of that size, to which it also cuts all drawing until the next Begin.
    void Begin(glm::ivec2 part, Color background);
    // Copies that part into a texture of its size, bottom row first, through `smoothing` (shaders/smoothing), which
    // softens the steps along its edges.
    void Finish(const GlProgram& smoothing, const Texture& texture) const;

private:
    glm::ivec2 size, used{0};
    Texture picture;
    unsigned framebuffer = 0, finishingFramebuffer = 0, depthBuffer = 0;
};

}  // namespace torvane
