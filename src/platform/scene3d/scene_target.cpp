/*
 * Keeps a framebuffer with its own depth buffer, and borrows the colour texture for each use.
 * Begin and Attach hang the texture on, bind the framebuffer and set the scissor. End takes the
 * texture off whatever framebuffer is bound at that moment, so this one must still be bound.
 * CopyInto hangs the texture on once more, to read the picture together with the depth that
 * drawing left here.
 */
#include "platform/scene3d/scene_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace torvane {

SceneTarget::SceneTarget(glm::ivec2 size) : size(size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

SceneTarget::~SceneTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void SceneTarget::Begin(const Texture& texture, Color background) {
    Begin(texture, background, {0, 0, size});
}

void SceneTarget::Begin(const Texture& texture, Color background, glm::ivec4 area) {
    Attach(texture);
    const glm::ivec2 used = glm::min(glm::ivec2(texture.Width(), texture.Height()), size);
    // With a size of 512 by 512, a texture of 300 by 200 and an area of (280, -10, 50, 40), low is
    // (280, 0) and high is (300, 30): 20 by 30 pixels are cleared. GL rejects negative scissor
    // sizes, hence the zero for an area wholly outside.
    const glm::ivec2 low = glm::max(glm::ivec2(area), glm::ivec2(0));
    const glm::ivec2 high = glm::min(glm::ivec2(area) + glm::ivec2(area.z, area.w), used);
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    // glClear obeys the depth mask: were it off, the old depth would stay.
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::Attach(const Texture& texture) {
    texture.Changing();
    Bind(texture);
}

void SceneTarget::Attach(const Texture& texture, std::span<const glm::ivec4> changed) {
    texture.Changing(changed);
    Bind(texture);
}

void SceneTarget::Bind(const Texture& texture) {
    // Shared by all targets and raised before it is stored, so that 0 means never drawn into.
    static std::uint64_t uses = 0;
    lastUse = ++uses;
    const glm::ivec2 used = glm::min(glm::ivec2(texture.Width(), texture.Height()), size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, used.y);
}

void SceneTarget::End() const {
    // Left attached, the texture could never be freed.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

void SceneTarget::CopyInto(const Texture& texture, std::span<const glm::ivec4> areas) const {
    GLint drawn = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    // The scissor would cut a copy too, and turn it into a draw.
    GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    for (const glm::ivec4& area : areas) {
        const glm::ivec2 low(area), high = low + glm::ivec2(area.z, area.w);
        // GL copies depth only with nearest filtering, and only between equal depth formats.
        glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // Reading goes back to the framebuffer bound for drawing, whatever was bound for reading
    // before.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawn));
}

}  // namespace torvane
