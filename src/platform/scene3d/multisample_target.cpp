/*
 * Draws a picture into multisampled renderbuffers and then averages it into a plain texture. Begin
 * must come first: it binds the multisampled framebuffer, and it sets the used size that Resolve
 * copies. Resolve borrows a second framebuffer, which holds the texture just for the copy.
 */
#include "platform/scene3d/multisample_target.h"

#include <GLES3/gl3.h>

namespace torvane {
namespace {

// Every ES 3 device has four. In software they cost about as much as drawing at twice the size, and look better.
constexpr int kSamples = 4;

// Attaches to whichever framebuffer is bound, so the constructor binds its own first.
GLuint AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : size(size) {
    glGenFramebuffers(1, &framebuffer);
    glGenFramebuffers(1, &resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

MultisampleTarget::~MultisampleTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteFramebuffers(1, &resolveFramebuffer);
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void MultisampleTarget::Begin(glm::ivec2 part, Color background) {
    used = glm::min(part, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, used.x, used.y);
    // The depth mask also governs glClear: were it still off from earlier drawing, the old depths
    // would stay.
    glDepthMask(GL_TRUE);
    // The colour is multiplied by its alpha: white at 0.5 clears to 0.5 in all four channels.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void MultisampleTarget::Resolve(const Texture& texture) const {
    // Only the draw side changes; the copy reads from the framebuffer that Begin bound for
    // reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glBlitFramebuffer(0, 0, used.x, used.y, 0, 0, used.x, used.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Left attached, the texture could never be freed.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace torvane
