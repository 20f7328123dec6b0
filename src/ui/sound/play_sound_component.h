// Gives the node that owns it a sound, played when the node starts or whenever a button asks.
#pragma once

#include "platform/runtime/node.h"
#include "ui/sound/audio_manager.h"

namespace torvane {

class PlaySoundComponent : public Component {
public:
    PlaySoundComponent(std::string soundName, bool autoPlay) : soundName(std::move(soundName)), autoPlay(autoPlay) {}

    void PlaySound() const { AudioManager::Play(soundName); }

private:
    void Start() override {
        if (autoPlay) PlaySound();
    }

    std::string soundName;
    bool autoPlay;
};

}  // namespace torvane
