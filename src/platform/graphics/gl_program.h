// A linked pair of shaders from assets/shaders. Needs a current GL context for as long as it lives.
#pragma once

#include <string_view>

namespace torvane {

class GlProgram {
public:
    // Builds <name>.vert and <name>.frag, each after the version line and `defines`. Throws when that fails.
    explicit GlProgram(std::string_view name, std::string_view defines = "");
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    int Uniform(const char* name) const;

    // Software GL keeps megabytes of tables for building shaders, which a game needs in a few frames only. Called at
    // the end of every frame, it lets them go in the frame after one that built programs; the next build makes them
    // again in a few milliseconds.
    static void ReleaseCompiler();

private:
    unsigned id;
};

}  // namespace torvane
