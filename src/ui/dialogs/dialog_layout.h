// The widgets of a message box: a title band, a message beside an optional picture, and a row of buttons.
#pragma once

#include "platform/kit/kit.h"

namespace torvane {

struct DialogLayout {
    // An empty name hides it.
    void SetPicture(std::string_view art) const;

    kit::ModalParts modal;
    Image* picture;
    Label* message;
    SolidButton* cancelButton;
    SolidButton* thirdOptionButton;
    SolidButton* okButton;
};

// The buttons are named "<name>-ok", "<name>-cancel" and "<name>-third".
DialogLayout BuildDialogLayout(Widget& root, const std::string& name, Color color);

}  // namespace torvane
