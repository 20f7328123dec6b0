// The widgets of the tutorial's own popup and of its lighter dialog, and the spots of other screens at which the
// lessons point their hands.
#pragma once

#include "platform/kit/kit.h"
#include "platform/kit/slider.h"

namespace torvane {

struct TutorialDialogLayout {
    // The guide's face beside a card with a message and a button.
    struct Note {
        Widget* root;
        Image* guide;
        Label *title, *message;
        SolidButton* button;
    };

    Widget* background;
    Note popup, dialog;
};

TutorialDialogLayout BuildTutorialDialogLayout(Widget& root);

// Each spot is from the middle of the widget given, in canvas units; a step's hand offset then tunes it.

// On the lower edge of a car card of the selling window, under its picture: a hand pointing up from there reaches the
// card.
Vec2 UnderCarPicture(Widget& entry);
// At the lower right of the price button of an offer's card of the auctions, where a hand pointing up at it keeps its
// palm off the card's figures. The button moves with the card's width, which the window's shape sets.
Vec2 ToBuyButton(Widget& offer);
// The right-hand end of a button.
Vec2 ButtonEnd(Widget& button);
// How far each way along a slider's track a hand sweeps to show that it moves.
float SliderSweep(Slider& slider);

}  // namespace torvane
