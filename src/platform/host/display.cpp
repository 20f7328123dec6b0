#include "platform/host/display.h"

#include <csignal>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/graphics/gl_program.h"
#include "platform/graphics/painter.h"
#include "platform/runtime/assets.h"

namespace torvane {
namespace {

constexpr const char* kTitle = "Torvane";
constexpr Color kBackground = Color::Hex(0x1F2A44);
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kIconSize = 128;
// Blocks from this size on come straight from the system and go back to it when freed.
constexpr int kLargeAllocation = 128 * 1024;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* OpenWindow(Display::Kind kind, glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The interface needs no depth, and 3D is drawn into buffers of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 desktopFlags = kind == Display::Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | desktopFlags);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    return window;
}

}  // namespace

Display::Video::Video(Kind kind) {
#ifdef __GLIBC__
    // One heap for every thread, GL's rasterisers and our own drawing threads too, so that what they free is given
    // back with the rest rather than kept in a heap of each thread's.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
#ifdef __LINUX__
        // Left to choose, SDL falls back on a window that nobody can see. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        // SDL turns SIGINT into a request to quit, unless it is ignored, as it is in a script's background job.
        std::signal(SIGINT, SIG_DFL);
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to show the game on");
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, glm::ivec2 size)
    : kind(kind),
      video(kind),
      window(OpenWindow(kind, size), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("this machine offers no OpenGL ES 3");
#ifdef __GLIBC__
    // Textures, sample buffers, rasters and GL's copies of meshes come and go in megabytes. Left to itself, the
    // allocator would raise this bound after the first of them was freed and keep their memory in the heap, in pieces
    // that are seldom given back; rasters made on other threads would stay in those threads' heaps. GL's own start,
    // which is over by now, is spared it: it frees and takes again many large blocks.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
#endif
    if (kind == Kind::Window) DressWindow();
    painter = std::make_unique<Painter>();
}

Display::~Display() {
    MakeCurrent();
    if (keptFramebuffer) glDeleteFramebuffers(1, &keptFramebuffer);
    if (keptColour) glDeleteRenderbuffers(1, &keptColour);
}

void Display::DressWindow() {
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    Bitmap icon = RasterizeSvg(ReadAsset("art/brand/icon.svg").value_or(""), kIconSize);
    if (icon.IsEmpty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

Vec2 Display::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Display::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return PixelSize() / Vec2(glm::max(points, 1));
}

void Display::MakeCurrent() {
    SDL_GL_MakeCurrent(window.get(), context.get());
}

unsigned Display::Framebuffer() {
    // Offscreen, nothing is shown, and the buffer keeps its pixels.
    if (kind == Kind::Offscreen) return 0;
    const glm::ivec2 size = PixelSize();
    if (size != keptSize) {
        if (!keptFramebuffer) {
            glGenFramebuffers(1, &keptFramebuffer);
            glGenRenderbuffers(1, &keptColour);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, keptColour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, keptColour);
        keptSize = size;
        painter->ForgetShown();
    }
    return keptFramebuffer;
}

bool Display::Draw(const Drawing& draw, bool still, bool force) {
    MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    painter->BeginFrame(PixelSize(), kBackground, still);
    draw(*painter);
    const bool drawn = painter->EndFrame(force);
    GlProgram::ReleaseCompiler();
    return drawn;
}

void Display::Refresh() {
    painter->ForgetShown();
}

void Display::Present(const Drawing& draw) {
    if (!Draw(draw, false, false)) return;
    if (kind == Kind::Window) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, keptFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, keptSize.x, keptSize.y, 0, 0, keptSize.x, keptSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SDL_GL_SwapWindow(window.get());
    } else {
        glFinish();
    }
}

Bitmap Display::Capture(const Drawing& draw, bool still) {
    Draw(draw, still, true);
    const glm::ivec2 size = PixelSize();
    Bitmap frame(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&frame.At(0, y), &frame.At(0, y + 1), &frame.At(0, size.y - 1 - y));
    return frame;
}

}  // namespace torvane
