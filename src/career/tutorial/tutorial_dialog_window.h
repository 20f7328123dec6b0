// What a lesson can say without a character's bubble: a popup over a dimmer, which must be answered, or a dialog that
// leaves the screen usable. UIManager owns it.
#pragma once

#include "career/tutorial/tutorial_dialog_layout.h"
#include "platform/runtime/registry.h"
#include "ui/windows/window.h"

namespace torvane {

// Without `guideArt` the last face stays.
struct TutorialPopup {
    enum class Position { Center, Bottom };

    std::string message{}, button{}, title{};
    Position position = Position::Center;
    // Keeps a tap meant for the screen before from answering it.
    bool delayButton = false;
    std::string guideArt{};
    Action callback{};
};

struct TutorialDialog {
    enum class Position { Top, Bottom, Center };

    std::string message{};
    Position position = Position::Top;
    std::string button{}, guideArt{};
    bool showGuide = true;
};

class TutorialDialogWindow : public Window, public Singleton<TutorialDialogWindow> {
public:
    TutorialDialogWindow();

    void ShowPopup(TutorialPopup popup);
    void ShowDialog(const TutorialDialog& dialog);
    void HideDialog();

private:
    void ShowOnly(const TutorialDialogLayout::Note& note, float y, const std::string& guideArt);
    void OkButton();

    TutorialDialogLayout layout;
    Action popupButtonCallback;
};

}  // namespace torvane
