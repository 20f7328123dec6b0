/*
 * Makes one engine sound for each car style and keeps their volume in step with the sound setting.
 * Awake stores them in the order of the enum, which OfStyle relies on to find them by index.
 */
#include "map/cars/engine_sounds.h"

#include "core/settings/save_data.h"
#include "platform/audio/engine_sound.h"

namespace torvane {
namespace {

constexpr float kEngineShare = 0.13f;  // of the sound volume

}  // namespace

void EngineSounds::Awake() {
    for (size_t i = 0; i < engineSounds.size(); ++i) {
        engineSounds[i] = &Add<EngineSound>(fmt::format("engine{}", NameOf(static_cast<CarData::Style>(i))));
    }
    SaveDataOnSoundEnabledChanged(SaveData::SoundVolume());
    SaveData::SoundVolumeChanged().Subscribe(*this, [this](float volume) { SaveDataOnSoundEnabledChanged(volume); });
}

void EngineSounds::SaveDataOnSoundEnabledChanged(float volume) {
    // Clamped before scaling, so a volume of 0.5 gives 0.065 and no setting takes an engine above
    // 0.13.
    for (EngineSound* engine : engineSounds) engine->SetMasterVolume(Clamp01(volume) * kEngineShare);
}

void EngineSounds::TemporaryMute(bool enabled) {
    SaveDataOnSoundEnabledChanged(enabled ? 0 : SaveData::SoundVolume());
    for (EngineSound* engine : engineSounds) engine->SetMuted(enabled);
}

}  // namespace torvane
