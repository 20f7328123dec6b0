// The small pulsing portrait on the map that opens the next lesson about the car show or the harbour. It starts hidden.
// Owned by the map window, which places it.
#pragma once

#include "platform/widgets/button.h"

namespace torvane {

class CharacterPortrait;

class FloatingCharacter : public WidgetOf<FloatingCharacter, Button> {
public:
    FloatingCharacter();

    void Show(bool isMayor);
    void Hide();

private:
    void FloatingCharacterButton();

    Widget* glow;
    CharacterPortrait* portrait;
    Tween glowFade, scaleSequence;
};

}  // namespace torvane
