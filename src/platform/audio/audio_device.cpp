/*
 * Wraps one OpenAL device and its context. Either opening function makes the context current, and
 * the calls for buffers and voices then act on that current context. Buffers are remembered and
 * freed with the device, while each voice must be destroyed by whoever created it. Pausing and
 * recording act on the device as a whole.
 */
#include "platform/audio/audio_device.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/synthesiser.h"

namespace torvane {

struct AudioDevice::Handles {
    Handles(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {}
    Handles(const Handles&) = delete;

    // The order matters: a context must not be current when it is destroyed, and OpenAL will not
    // close a device that still has contexts.
    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    bool MakeCurrent() const { return context && alcMakeContextCurrent(context); }

    ALCdevice* const device;
    ALCcontext* const context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // A missing sound card is no error here, so the library need not complain of it.
    setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
    auto handles = std::make_unique<Handles>(alcOpenDevice(nullptr), nullptr);
    // If the device or the context is missing, the result is null and the handles free whatever
    // was opened as they go out of scope.
    return std::unique_ptr<AudioDevice>(handles->MakeCurrent() ? new AudioDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of a key and a value, ended by 0. Mono floats make one frame one float, which Record
    // relies on to size its vector.
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    return std::unique_ptr<AudioDevice>(handles->MakeCurrent() ? new AudioDevice(std::move(handles)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// This body runs before the handles are destroyed, so the context still exists. OpenAL refuses to
// delete a buffer that a source holds, so the voices must be gone by now.
AudioDevice::~AudioDevice() {
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

AudioDevice::BufferId AudioDevice::CreateBuffer(std::span<const int16_t> samples) {
    BufferId buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL takes the size in bytes, so 1000 samples are passed as 2000. It copies them, and the
    // caller may free its own at once.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), kSampleRate);
    return buffers.emplace_back(buffer);
}

AudioDevice::VoiceId AudioDevice::CreateVoice() {
    VoiceId voice = 0;
    alGenSources(1, &voice);
    return voice;
}

void AudioDevice::DestroyVoice(VoiceId voice) {
    alDeleteSources(1, &voice);
}

void AudioDevice::Play(VoiceId voice, BufferId buffer, bool loop) {
    // OpenAL rejects a new buffer on a source that is playing or paused, so the voice is stopped
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    alSourcePlay(voice);
}

void AudioDevice::Stop(VoiceId voice) {
    alSourceStop(voice);
}

void AudioDevice::SetGain(VoiceId voice, float gain) {
    alSourcef(voice, AL_GAIN, gain);
}

void AudioDevice::SetPitch(VoiceId voice, float pitch) {
    alSourcef(voice, AL_PITCH, pitch);
}

void AudioDevice::SetPaused(bool paused) {
    paused ? alcDevicePauseSOFT(handles->device) : alcDeviceResumeSOFT(handles->device);
}

std::vector<float> AudioDevice::Record(size_t sampleCount) {
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(sampleCount));
    return samples;
}

}  // namespace torvane
