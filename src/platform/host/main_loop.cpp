#include "platform/host/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/host/desktop.h"
#include "platform/host/display.h"
#include "platform/runtime/runtime.h"
#include "platform/services/notifications/local_notifications.h"
#include "platform/widgets/canvas.h"

namespace torvane {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// For displays that do not hold a frame back themselves; a little short, so as not to fight those that do.
constexpr Seconds kShortestFrame{1.0 / 62};
// After a stall the game carries on where it was.
constexpr Seconds kLongestFrame{0.25};
// A signal does not wake SDL's wait.
constexpr int kIdleWaitMilliseconds = 250;
// SDL measures a pinch in screens; this turns it into a zoom.
constexpr float kPinchPerScreen = 6;

// SDL turns SIGINT and SIGTERM into a request to quit. A closed terminal and the quit key of one ask the same, and
// must not end the game before it has saved.
volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int /*number*/) {
    quitSignalled = 1;
}

class MainLoop {
public:
    MainLoop(Runtime& runtime, Display& display) : runtime(runtime), display(display) {}

    void Run() {
        SDL_StopTextInput();
        auto lastFrame = WallClock::now();
        while (true) {
            if (runtime.IsPaused()) SDL_WaitEventTimeout(nullptr, kIdleWaitMilliseconds);
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            if (quitSignalled != 0) runtime.RequestQuit();
            if (runtime.IsQuitRequested()) break;

            const auto now = WallClock::now();
            const Seconds elapsed = now - std::exchange(lastFrame, now);
            if (runtime.IsPaused()) {
                Service<LocalNotifications>().ShowDue();
                continue;
            }
            RunFrame(std::min(elapsed, kLongestFrame));
            std::this_thread::sleep_until(now + kShortestFrame);
        }
        runtime.Quit();
    }

private:
    void RunFrame(Seconds elapsed) {
        screen.Resize(display.PixelSize());
        runtime.RunFrame(elapsed.count());
        if (screen.WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
            screen.WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        display.Present([this](Painter& painter) { screen.Draw(painter); });
    }

    Vec2 PixelAt(int x, int y) const { return Vec2(x, y) * display.PixelsPerPoint(); }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return runtime.RequestQuit();
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                return runtime.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
            case SDL_WINDOWEVENT:
                return HandleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) screen.PointerDown(PixelAt(event.button.x, event.button.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) screen.PointerUp(PixelAt(event.button.x, event.button.y));
                return;
            case SDL_MOUSEMOTION:
                return screen.PointerMove(PixelAt(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return screen.Wheel(event.wheel.preciseY);
            case SDL_MULTIGESTURE:
                return screen.Pinch(std::exp(event.mgesture.dDist * kPinchPerScreen));
            case SDL_TEXTINPUT:
                return screen.TypeText(event.text.text);
            case SDL_KEYDOWN:
                return HandleKey(event.key.keysym);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return runtime.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return runtime.SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return runtime.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            // The window may have lost its pixels, which a frame like the last one would not draw again.
            case SDL_WINDOWEVENT_EXPOSED:
                return display.Refresh();
        }
    }

    void HandleKey(const SDL_Keysym& key) {
        switch (key.sym) {
            case SDLK_BACKSPACE:
                return screen.PressKey(Key::Backspace);
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                return screen.PressKey(Key::Enter);
            case SDLK_ESCAPE:
                return screen.PressKey(Key::Escape);
            case SDLK_v:
                if (key.mod & KMOD_CTRL) screen.TypeText(Desktop::Instance().Clipboard());
                return;
        }
    }

    Runtime& runtime;
    Display& display;
    Canvas& screen = GetCanvas();
};

}  // namespace

void CatchQuitSignals() {
    for (const int number : {SIGHUP, SIGQUIT}) {
        struct sigaction current {};
        // One that was ignored when the game started, as under nohup, stays ignored.
        if (sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction handler {};
        handler.sa_handler = NoteQuitSignal;
        sigemptyset(&handler.sa_mask);
        handler.sa_flags = SA_RESTART;
        sigaction(number, &handler, nullptr);
    }
}

void RunMainLoop(Runtime& runtime, Display& display) {
    MainLoop(runtime, display).Run();
}

}  // namespace torvane
