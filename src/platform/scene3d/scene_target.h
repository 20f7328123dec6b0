// The depth buffer that 3D pictures are drawn with, straight into their textures. A picture takes the part at the
// bottom left that it needs, so that one target serves pictures of every size. The scene renderer owns it; a still
// layer owns one too, whose depth is copied with its picture.
#pragma once

#include <cstdint>
#include <span>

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
    // Draws into the texture from here on, as it is, without clearing it; only into `changed`, when that is given (as
    // for Texture::Changing).
    void Attach(const Texture& texture);
    void Attach(const Texture& texture, std::span<const glm::ivec4> changed);
    void End() const;
    // Copies `areas` of `texture`, as drawn with this target, and their depth, texel for texel into the same places of
    // the framebuffer bound for drawing. A plain copy, done at once: software GL waits first only for what was asked
    // to be drawn into either, so it is best done before anything else is drawn into the other one.
    void CopyInto(const Texture& texture, std::span<const glm::ivec4> areas) const;
    // Which use of any target was the last to draw into this one, counted at each Begin and Attach: one that finds its
    // own there knows that the depth is as it left it.
    std::uint64_t LastUse() const { return lastUse; }

private:
    void Bind(const Texture& texture);

    glm::ivec2 size;
    unsigned framebuffer = 0, depthBuffer = 0;
    std::uint64_t lastUse = 0;
};

}  // namespace torvane
