// Ties the AudioManager to the rest of the game: it starts the music, follows the volume settings, and plays what the
// buttons and the rules ask for. Created in the first scene and kept for the whole run.
#pragma once

#include "core/hooks/sound_hooks.h"
#include "platform/widgets/button.h"

namespace torvane {

class GameSound : public Component, public SoundHooks, public WidgetHooks {
public:
    void PlaySound(std::string_view clipName) override;

private:
    void Awake() override;
};

}  // namespace torvane
