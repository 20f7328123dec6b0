// torvane-bare-window LAUNCH_TIME: the least that a program with a GL window does, as the yardstick for scripts/bench.
// Prints the milliseconds to its first frame and its megabytes.
#include <cstdio>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "figures/measures.h"

int main(int argc, char** argv) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    std::printf("%f %f\n", torvane::MillisecondsSinceLaunch(argv[1]), torvane::ResidentMegabytes());
    SDL_Quit();
}
