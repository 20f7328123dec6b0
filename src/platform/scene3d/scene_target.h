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
    // The same, but only in `area` (x, y, width and height, in GL pixels from the bottom left), to which all drawing is
    // cut until End.
    void Begin(const Texture& texture, Color background, glm::ivec4 area);
    // Draws into the texture from here on, as it is, without clearing it.
    void Attach(const Texture& texture);
    // Copies the bottom left of `from`, and as much of the depth that was drawn with it, into another target's
    // framebuffer, which is left bound.
    void CopyInto(const Texture& from, unsigned into, glm::ivec2 size) const;
    unsigned Framebuffer() const { return framebuffer; }
    void End() const;

private:
    glm::ivec2 size;
    unsigned framebuffer = 0, depthBuffer = 0;
};

}  // namespace torvane
