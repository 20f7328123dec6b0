/*
 * Synthesises the clips in small steps, spread over frames, and keeps the finished ones as device
 * buffers. Playing a short clip finishes it at once, while a long one waits for the frame loop.
 * Both ways share the same half-made synthesisers, so no work is done twice. Without a device
 * nothing is synthesised.
 */
#include "platform/audio/mixer.h"

#include <chrono>

#include "platform/audio/audio_device.h"
#include "platform/audio/synthesiser.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

// Measured on the machine's own clock: it decides when a clip is ready, which nothing in the game depends on.
constexpr std::chrono::milliseconds kFrameBudget(2);
constexpr float kLongestClipMadeOnDemand = 5;

}  // namespace

Mixer::Mixer(AudioOutput output) : library(std::make_unique<SoundLibrary>(LoadSoundLibrary())) {
    // The address of each entry is the key to its buffer and its unfinished work, so entries must
    // stay put; a std::map never moves them.
    for (const auto& [name, recipe] : library->recipes) clips[name] = {name, recipe.seconds};
    if (output == AudioOutput::Silent) return;

    device = output == AudioOutput::Speakers ? AudioDevice::OpenSpeakers() : AudioDevice::OpenLoopback();
    if (!device) {
        LogInfo("There is no sound device; the game is silent");
        return;
    }
    Runtime::Current().frameStarted.Subscribe(*this, [this] { SynthesiseForOneFrame(); });
    Runtime::Current().pauseChanged.Subscribe(*this, [this](bool paused) { device->SetPaused(paused); });
}

// Defined here because the header only declares the types that the unique pointers delete.
Mixer::~Mixer() = default;

const AudioClip* Mixer::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<float> Mixer::Record(float seconds) {
    return device ? device->Record(static_cast<size_t>(seconds * kSampleRate)) : std::vector<float>();
}

bool Mixer::TryPrepare(const AudioClip& clip) {
    while (clip.seconds <= kLongestClipMadeOnDemand && !buffers.contains(&clip)) SynthesiseStep(clip);
    return buffers.contains(&clip);
}

void Mixer::SynthesiseForOneFrame() {
    if (!IsSynthesising()) return;
    const auto deadline = std::chrono::steady_clock::now() + kFrameBudget;
    for (const auto& [name, clip] : clips) {
        while (!buffers.contains(&clip)) {
            // The time is checked between steps, so one step may overrun the budget. What is half
            // done stays in `unfinished` for the next frame.
            if (std::chrono::steady_clock::now() >= deadline) return;
            SynthesiseStep(clip);
        }
    }
}

void Mixer::SynthesiseStep(const AudioClip& clip) {
    std::unique_ptr<Synthesiser>& synthesiser = unfinished[&clip];
    if (!synthesiser) synthesiser = std::make_unique<Synthesiser>(*library, library->recipes.at(clip.name));
    synthesiser->Step();
    if (!synthesiser->IsDone()) return;

    // The buffer is made before the synthesiser that holds the samples is erased, and stored
    // before the event, whose listeners look it up.
    buffers[&clip] = device->CreateBuffer(synthesiser->Samples());
    unfinished.erase(&clip);
    clipReady.Raise(clip);
}

Mixer& GameMixer() {
    return PerGame<Mixer>();
}

}  // namespace torvane
