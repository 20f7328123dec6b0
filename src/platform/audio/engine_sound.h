// A running engine: a looping clip whose pitch and loudness follow the revolutions. It sounds while its node is
// active, and starts inactive. Owned by its parent node.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/runtime/node.h"

namespace torvane {

class EngineSound : public Component {
public:
    // The voices are the clips of assets/sounds/engines.json.
    explicit EngineSound(std::string_view clipName);

    void SetMasterVolume(float value);
    // The sound glides to the new value, as a flywheel would.
    void SetRpm(float value) { rpm = value; }
    void SetMuted(bool value) { source.SetMuted(value); }

private:
    void OnEnable() override;
    void OnDisable() override { source.Stop(); }
    void Update() override;
    void Apply();

    AudioSource source;
    const AudioClip* const clip;
    float masterVolume = 1;
    float rpm = 1000;
    float heardRpm = 1000;
};

}  // namespace torvane
