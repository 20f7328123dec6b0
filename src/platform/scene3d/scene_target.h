// The depth buffer that 3D pictures are drawn with, straight into their textures. A picture takes the part at the
// bottom left that it needs, so that one target serves pictures of every size. The scene renderer owns it; a still
// layer owns one whose depth can be read back, to be copied with its picture.
#pragma once

#include "platform/graphics/texture.h"

namespace torvane {

class SceneTarget {
public:
    enum class Depth { Hidden, Sampled };
    explicit SceneTarget(glm::ivec2 size, Depth depth = Depth::Hidden);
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
    // Draws into the texture from here on, as it is, without clearing it; only into `changed`, when that is given (as
    // for Texture::Changing).
    void Attach(const Texture& texture);
    void Attach(const Texture& texture, std::span<const glm::ivec4> changed);
    // The depth as a texture, for a Sampled target; 0 otherwise.
    unsigned DepthTexture() const { return depthTexture; }
    void End() const;

private:
    void Bind(const Texture& texture);

    glm::ivec2 size;
    unsigned framebuffer = 0, depthBuffer = 0, depthTexture = 0;
};

}  // namespace torvane
