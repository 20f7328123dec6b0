#include "platform/scene3d/scene_target.h"

#include <GLES3/gl3.h>

namespace torvane {

SceneTarget::SceneTarget(glm::ivec2 size) : size(size), picture(StorageSizeFor(size).x, StorageSizeFor(size).y) {
    glGenFramebuffers(1, &framebuffer);
    glGenFramebuffers(1, &finishingFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, picture.Width(), picture.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

SceneTarget::~SceneTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteFramebuffers(1, &finishingFramebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void SceneTarget::Begin(glm::ivec2 part, Color background) {
    used = glm::min(part, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, used.y);
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::Finish(const GlProgram& smoothing, const Texture& texture) const {
    glBindFramebuffer(GL_FRAMEBUFFER, finishingFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glViewport(0, 0, used.x, used.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    smoothing.Use();
    const Vec2 texel = 1.0f / Vec2(picture.Width(), picture.Height());
    glUniform2f(smoothing.Uniform("texelSize"), texel.x, texel.y);
    glUniform2f(smoothing.Uniform("usedCorner"), static_cast<float>(used.x) * texel.x,
                static_cast<float>(used.y) * texel.y);
    glUniform2i(smoothing.Uniform("lastTexel"), used.x - 1, used.y - 1);
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    // Its one triangle comes from the vertex numbers alone.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Left attached, the texture could never be freed.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace torvane
