// The game's sound output and its clips. The running game owns it, reached through GameMixer(); it is silent unless
// whoever runs the game provides one with speakers. Clips are synthesised a little every frame after the start.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"

namespace torvane {

class AudioDevice;
class Synthesiser;
struct SoundLibrary;

enum class AudioOutput {
    Silent,    // knows the clips' names and lengths, and synthesises nothing
    Speakers,  // silent too when there is no sound device
    Loopback,  // mixes only when asked to, into Record
};

struct AudioClip {
    std::string name;
    float seconds = 0;
};

class Mixer : public Owner {
public:
    explicit Mixer(AudioOutput output = AudioOutput::Silent);
    ~Mixer() override;

    // Null when the game has no clip of that name.
    const AudioClip* FindClip(std::string_view name) const;
    bool IsSynthesising() const { return device && buffers.size() < clips.size(); }

    // The next stretch of a loopback mixer's output, in mono at kSampleRate.
    std::vector<float> Record(float seconds);

    // Raised in every mode, whatever the volume.
    Event<const std::string&> clipPlayed;

private:
    friend class AudioSource;

    // Finishes a short clip on the spot; a long one is not ready until its turn has come.
    bool TryPrepare(const AudioClip& clip);
    void SynthesiseForOneFrame();
    void SynthesiseStep(const AudioClip& clip);

    std::unique_ptr<const SoundLibrary> library;
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<const AudioClip*, std::unique_ptr<Synthesiser>> unfinished;
    std::map<const AudioClip*, unsigned> buffers;
    Event<const AudioClip&> clipReady;
};

Mixer& GameMixer();

}  // namespace torvane
