// The depth buffer that 3D pictures are drawn with, straight into their textures. A picture takes the part at the
// bottom left that it needs, so that one target serves pictures of every size. The scene renderer owns it.
#pragma once

#include "platform/graphics/texture.h"

namespace torvane {

class SceneTarget {
public:
    explicit SceneTarget(glm::ivec2 size);
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    glm::ivec2 Size() const { return size; }
    // Draws into the texture from here on, and clears as much of it as the target covers, to which it also cuts all
    // drawing until End.
    void Begin(const Texture& texture, Color background);
    void End() const;

private:
    glm::ivec2 size;
    unsigned framebuffer = 0, depthBuffer = 0;
};

}  // namespace torvane
