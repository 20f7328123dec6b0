// Plays the sound effects on a small pool of channels, and the music on one of its own, at the volumes of the
// player's settings. Any code may call AudioManager::Play("click"). The running game owns the one instance, which is
// made on first use.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/owner.h"

namespace torvane {

struct AudioClip;
class AudioSource;

class AudioManager : public Owner {
public:
    static constexpr int kEffectChannels = 10;

    AudioManager();
    ~AudioManager() override;

    // With every channel busy, the oldest sound is cut off.
    static void Play(std::string_view clipName, float localVolume = 1, bool loop = false, float pitchDeviation = 0);
    static void Play(const AudioClip& clip, float localVolume = 1, bool loop = false, float pitchDeviation = 0);
    // Stays true after the clip has ended, until its channel starts another.
    static bool IsPlaying(std::string_view clipName);
    static void Stop(std::string_view clipName);

    // Both take the player's music setting, from 0 to 1.
    static void StartMusic(float musicSetting);
    static void ApplyMusicSetting(float musicSetting);
    static void PlayBackground(std::string_view clipName, float localVolume);
    static void StopBackground();

    // A sound that is playing goes on at the new volume, without its local factor.
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float BackgroundVolume();
    static void SetBackgroundVolume(float volume);

private:
    // One channel. Its times are game time.
    struct Audio {
        Audio();
        void Start(const AudioClip& clip, float volume, bool loop, float pitch);
        void Stop();
        bool Holds(std::string_view clipName) const;

        std::unique_ptr<AudioSource> audioSource;
        double startTime = 0;
        double endTime = 0;
    };

    void SortChannels();

    // By end time, so that the first is free if any is.
    std::vector<Audio> audioList;
    Audio backgroundAudio;
    float soundVolume = 1;
    float backgroundVolume = 1;
};

}  // namespace torvane
