// The window, its GL context and the painter that draws in it. Whoever runs the game owns it, and keeps it for longer
// than the game, whose textures and meshes live in the context.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/bitmap.h"

struct SDL_Window;

namespace torvane {

class Painter;

class Display {
public:
    // An offscreen display needs no desktop and shows nothing.
    enum class Kind { Window, Offscreen };
    using Drawing = std::function<void(Painter&)>;

    // Throws std::runtime_error, with a line fit to show the player, when there is no desktop or no OpenGL ES 3.
    Display(Kind kind, glm::ivec2 size);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Vec2 PixelSize() const;
    // More than 1 on a high-density screen, where the pointer moves in coarser units.
    Vec2 PixelsPerPoint() const;

    // Draws a frame and shows it; offscreen, waits until it is complete. A frame that would give the same pixels as
    // the one shown is neither drawn nor shown again.
    void Present(const Drawing& draw);
    // The next frame is shown whatever it holds, as after the window lost its pixels.
    void Refresh();
    // Draws a frame and reads it back. A `still` one, such as a screenshot, has text and drawings sharp at once.
    Bitmap Capture(const Drawing& draw, bool still = true);
    // For taking turns between several displays in one process.
    void MakeCurrent();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    // Returns whether it drew; unless `force`, a frame like the last one is not drawn.
    bool Draw(const Drawing& draw, bool still, bool force);
    // What the painter draws into: the window's back buffer loses its pixels when it is shown, so the window's
    // frames are kept in one of their own and copied there, for the painter to draw only what changed.
    unsigned Framebuffer();
    void DressWindow();

    Kind kind;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<Painter> painter;
    unsigned keptFramebuffer = 0, keptColour = 0;
    glm::ivec2 keptSize{0};
};

}  // namespace torvane
