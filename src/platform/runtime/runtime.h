// One running game: its clock, generator, scenes, routines, tweens and services. Whoever runs the game owns it and
// calls RunFrame. Everything else finds it through Current(), so a process may run one game after another.
#pragma once

#include <optional>

#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/runtime/registry.h"
#include "platform/runtime/scene_tree.h"

namespace torvane {

struct RuntimeOptions {
    std::uint64_t seed = 1;
    // Nothing: the device's own date.
    std::optional<std::int64_t> startUnixSeconds;
};

class Runtime {
public:
    // The new runtime becomes the current one.
    explicit Runtime(const RuntimeOptions& options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();
    // For taking turns between several games in one process.
    void MakeCurrent();

    // frameStarted, scene load, Start, FixedUpdate, Update, routines, tweens, LateUpdate, end-of-frame routines,
    // freeing.
    void RunFrame(double realSeconds);
    // As many frames of 1/60 s as fit.
    void RunFor(double seconds);

    void SetPaused(bool value);
    void SetFocused(bool value);
    bool IsPaused() const { return paused; }
    // Asks whoever runs the game to call Quit.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    // Tells every node, once.
    void Quit();
    // At a calm moment, such as when a screen has closed: gives the heap's free pages back to the system at the start
    // of the next frame, once what this one frees and draws has gone. It is also done once a second.
    void ReleaseFreeMemorySoon() { freeMemoryToRelease = true; }

    Clock clock;
    Random random;
    Registry registry;
    RoutineScheduler routines;
    TweenScheduler tweens;
    SceneTree scenes;

    // Where services poll and deliver their answers.
    Event<> frameStarted;
    // Raised before the nodes are told.
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<const std::string&> errorLogged;

private:
    double unsteppedGameTime = 0;
    int framesSinceRelease = 0;
    bool paused = false, focused = true, quitRequested = false, hasQuit = false, freeMemoryToRelease = false;
};

}  // namespace torvane
