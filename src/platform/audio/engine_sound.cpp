/*
 * Turns revolutions into the pitch and volume of a looping clip, easing towards the latest value
 * every frame.
 */
#include "platform/audio/engine_sound.h"

#include <cmath>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

constexpr float kIdleRpm = 1000;
constexpr float kTopRpm = 6000;
// A narrower range than the revolutions': a clip played six times as fast sounds like an insect.
constexpr float kIdlePitch = 0.7f;
constexpr float kTopPitch = 2.2f;
constexpr float kIdleLoudness = 0.75f;
constexpr float kGlideSeconds = 0.2f;

}  // namespace

EngineSound::EngineSound(std::string_view clipName) : clip(GameMixer().FindClip(clipName)) {
    if (!clip) LogError("There is no engine sound \"{}\"", clipName);
    SetActive(false);
}

void EngineSound::SetMasterVolume(float value) {
    masterVolume = value;
    Apply();
}

void EngineSound::OnEnable() {
    // Starts at the present revolutions, with no glide from those heard before it was disabled.
    heardRpm = rpm;
    Apply();
    if (clip) source.Play(*clip, true);
}

void EngineSound::Update() {
    // The gap shrinks by the same share per second at any frame rate. From 1000 to 6000, about
    // 4160 is heard after 0.2 seconds.
    heardRpm = Lerp(rpm, heardRpm, std::exp(-Time().RealDelta() / kGlideSeconds));
    Apply();
}

void EngineSound::Apply() {
    // At 3500 the load is 0.5, giving a pitch of 1.45 and a loudness of 0.875.
    const float load = Clamp01((heardRpm - kIdleRpm) / (kTopRpm - kIdleRpm));
    source.SetPitch(Lerp(kIdlePitch, kTopPitch, load));
    source.SetVolume(masterVolume * Lerp(kIdleLoudness, 1.0f, load));
}

}  // namespace torvane
