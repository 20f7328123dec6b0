/*
 * Connects this component to the sound and widget hooks, applies the saved volumes, and then
 * follows their changes.
 */
#include "ui/sound/game_sound.h"

#include "core/settings/save_data.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

void GameSound::Awake() {
    ConnectHooks<SoundHooks>(*this);
    ConnectHooks<WidgetHooks>(*this);
    AudioManager::SetSoundVolume(SaveData::SoundVolume());
    // StartMusic is needed once, because ApplyMusicSetting changes the volume but starts no clip.
    AudioManager::StartMusic(SaveData::MusicVolume());
    SaveData::SoundVolumeChanged().Subscribe(*this, AudioManager::SetSoundVolume);
    SaveData::MusicVolumeChanged().Subscribe(*this, AudioManager::ApplyMusicSetting);
}

void GameSound::PlaySound(std::string_view clipName) {
    AudioManager::Play(clipName);
}

}  // namespace torvane
