// The widgets of the guide's bubble, from back to front.
#pragma once

#include "platform/kit/kit.h"
#include "ui/guide/story_character.h"

namespace torvane {

class HandPointer;

struct CharacterDialogLayout {
    // `portraitOnLeft` also turns the bubble's tail. It keeps the character and the bubble between the bars.
    void Arrange(float heightFraction, float bubbleHeight, bool portraitOnLeft, bool hasButton) const;
    // The character and the bubble, on the canvas.
    Rect ContentRect() const;

    // Hides what the skip button takes the place of.
    Widget* skipBacking;
    Dimmer* dimmer;
    // Stops the touches that would pass through a hole which is only there to be looked through.
    Widget* holeGuard;
    // The whole screen.
    Button* closeButton;
    Widget* highlightWrap;
    Widget* key;
    Widget* popup;
    CharacterPortrait* portrait;
    Widget* dialog;
    Widget* bubble;
    Widget* tail;
    Label* text;
    SolidButton* secondButton;
    SolidButton* acceptButton;
    SolidButton* skipButton;
    HandPointer* handPointer;
};

CharacterDialogLayout BuildCharacterDialogLayout(Widget& root);

}  // namespace torvane
