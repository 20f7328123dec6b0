// The widgets of the tutorial's own popup and of its lighter dialog.
#pragma once

#include "platform/kit/kit.h"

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

}  // namespace torvane
