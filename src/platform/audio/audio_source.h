// Plays one clip at a time. Owned by whatever makes the sound, which must not outlive the running game.
#pragma once

#include "platform/audio/mixer.h"

namespace torvane {

class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Cuts off what was playing. Music that is still being synthesised begins as soon as it is ready.
    void Play(const AudioClip& newClip, bool loop = false);
    void Stop();
    // The clip last played, also after it has ended; null before the first.
    const AudioClip* Clip() const { return clip; }

    float Volume() const { return volume; }
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    void SetMuted(bool value);

private:
    void ApplyGain();

    Mixer& mixer;
    AudioDevice* const device;  // null in a silent game
    const unsigned voice;
    const AudioClip* clip = nullptr;
    Owner waitForClip;
    float volume = 1;
    float pitch = 1;
    bool muted = false;
};

}  // namespace torvane
