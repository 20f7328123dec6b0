// The little of OpenAL that the game uses: buffers of mono samples, and voices that play them. Owned by the Mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace torvane {

class AudioDevice {
public:
    using BufferId = unsigned;
    using VoiceId = unsigned;

    // Both answer null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    BufferId CreateBuffer(std::span<const int16_t> samples);
    VoiceId CreateVoice();
    void DestroyVoice(VoiceId voice);
    void Play(VoiceId voice, BufferId buffer, bool loop);
    void Stop(VoiceId voice);
    void SetGain(VoiceId voice, float gain);
    void SetPitch(VoiceId voice, float pitch);
    void SetPaused(bool paused);

    // Mixes the next samples of a loopback device, in mono; 1 is full scale.
    std::vector<float> Record(size_t sampleCount);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
    std::vector<BufferId> buffers;
};

}  // namespace torvane
