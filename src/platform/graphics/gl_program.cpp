#include "platform/graphics/gl_program.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "platform/runtime/assets.h"

namespace torvane {
namespace {

// Counted by ReleaseCompiler; below zero when the compiler has not been used since it was let go.
int framesSinceBuild = -1;

void AttachShader(GLuint program, GLenum stage, const std::string& asset, std::string_view defines) {
    const auto body = ReadAsset(asset);
    if (!body) throw std::runtime_error(asset + " is missing");
    const std::string source = fmt::format("#version 300 es\n{}\n#line 1\n{}", defines, *body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lasts for as long as it is attached.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char problem[512] = "";
    glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    throw std::runtime_error(fmt::format("{}: {}", asset, problem));
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view defines) : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    AttachShader(id, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(id);
    framesSinceBuild = 0;

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char problem[512] = "";
    glGetProgramInfoLog(id, sizeof problem, nullptr, problem);
    throw std::runtime_error(fmt::format("shaders/{}: {}", name, problem));
}

GlProgram::~GlProgram() {
    glDeleteProgram(id);
}

void GlProgram::ReleaseCompiler() {
    // Not in the frame of a build, which is slow enough, and which may be followed by more.
    if (framesSinceBuild < 0 || framesSinceBuild++ == 0) return;
    glReleaseShaderCompiler();
    framesSinceBuild = -1;
}

void GlProgram::Use() const {
    glUseProgram(id);
}

int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(id, name);
}

}  // namespace torvane
