#include "platform/runtime/runtime.h"

#include <cmath>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/runtime/log.h"

namespace torvane {
namespace {

Runtime* current = nullptr;

// A screen that stays open frees memory as it goes too, so the heap is also trimmed once a second, which costs well
// under a millisecond.
constexpr int kFramesBetweenReleases = 60;

// The allocator only ever gives back the top of its heap by itself. Screens come and go in thousands of small blocks,
// and what they leave between the blocks that stay would be kept for good.
void ReleaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : clock(options.startUnixSeconds), random(options.seed) {
    MakeCurrent();
}

Runtime::~Runtime() {
    Runtime* const other = current == this ? nullptr : current;
    MakeCurrent();
    scenes.Clear();
    routines.Clear();
    tweens.Clear();
    registry.Clear();
    current = other;
}

Runtime& Runtime::Current() {
    if (!current) Fatal("no game is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::MakeCurrent() {
    current = this;
}

void Runtime::RunFrame(double realSeconds) {
    MakeCurrent();
    clock.Advance(realSeconds);
    if (std::exchange(freeMemoryToRelease, false) || ++framesSinceRelease >= kFramesBetweenReleases) {
        ReleaseFreeMemory();
        framesSinceRelease = 0;
    }
    frameStarted.Raise();
    scenes.LoadNextScene();
    scenes.StartNodes();
    for (unsteppedGameTime += clock.GameDelta(); unsteppedGameTime >= Clock::kFixedStep;
         unsteppedGameTime -= Clock::kFixedStep) {
        scenes.FixedUpdate();
    }
    scenes.Update();
    routines.Resume(false);
    tweens.Step();
    scenes.StartNodes();
    scenes.LateUpdate();
    routines.Resume(true);
    scenes.FreeDestroyed();
}

void Runtime::RunFor(double seconds) {
    for (auto frames = std::llround(seconds * 60); frames > 0; --frames) RunFrame(1.0 / 60);
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    MakeCurrent();
    pauseChanged.Raise(value);
    scenes.Pause(value);
}

void Runtime::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    MakeCurrent();
    focusChanged.Raise(value);
    scenes.Focus(value);
}

void Runtime::Quit() {
    if (std::exchange(hasQuit, true)) return;
    MakeCurrent();
    quitting.Raise();
    scenes.Quit();
}

Clock& Time() {
    return Runtime::Current().clock;
}

Random& Rng() {
    return Runtime::Current().random;
}

SceneTree& Scenes() {
    return Runtime::Current().scenes;
}

Registry& Registry::Current() {
    return Runtime::Current().registry;
}

}  // namespace torvane
