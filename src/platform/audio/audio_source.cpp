/*
 * Drives one voice of the mixer's device, and keeps its settings even when there is no device to
 * apply them to. Play starts a clip at once if its buffer can be made ready, and otherwise waits
 * for the mixer to announce it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"

namespace torvane {

AudioSource::AudioSource()
    : mixer(GameMixer()), device(mixer.device.get()), voice(device ? device->CreateVoice() : 0) {}

AudioSource::~AudioSource() {
    if (device) device->DestroyVoice(voice);
}

void AudioSource::Play(const AudioClip& newClip, bool loop) {
    // This also drops the wait for an earlier clip, which could otherwise start over the new one.
    Stop();
    clip = &newClip;
    mixer.clipPlayed.Raise(clip->name);
    if (!device) return;

    if (mixer.TryPrepare(*clip)) {
        device->Play(voice, mixer.buffers.at(clip), loop);
        return;
    }
    mixer.clipReady.Subscribe(waitForClip, [this, loop](const AudioClip& ready) {
        // The event is raised for every clip that is finished, so others are ignored by address.
        if (&ready == clip) device->Play(voice, mixer.buffers.at(clip), loop);
    });
}

void AudioSource::Stop() {
    waitForClip.CancelAll();
    if (device) device->Stop(voice);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    ApplyGain();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (device) device->SetPitch(voice, pitch);
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    ApplyGain();
}

void AudioSource::ApplyGain() {
    if (device) device->SetGain(voice, muted ? 0 : volume);
}

}  // namespace torvane
