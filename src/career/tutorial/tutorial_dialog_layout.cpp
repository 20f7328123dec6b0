#include "career/tutorial/tutorial_dialog_layout.h"

namespace torvane {
namespace {

TutorialDialogLayout::Note BuildNote(Widget& parent, std::string buttonName) {
    TutorialDialogLayout::Note note{};
    note.root = &kit::Row(parent, 40).Width(1000).Inactive();
    note.guide = &kit::Avatar(*note.root, 260);
    note.guide->SetArt("characters/assistant");
    Widget& bubble = kit::SpeechBubble(*note.root, anchor::kLeft).Grow();
    note.title = &kit::Heading(bubble, "").Inactive();
    note.message = &kit::Body(bubble, "").FontSize(40);
    note.button = &kit::Button(bubble, "").Named(std::move(buttonName)).Width(320).AlignSelf(Align::End);
    return note;
}

}  // namespace

TutorialDialogLayout BuildTutorialDialogLayout(Widget& root) {
    return {.background = &root.Add<Dimmer>(theme::kDim),
            .popup = BuildNote(root, "tutorial-popup-ok"),
            .dialog = BuildNote(root, "tutorial-dialog-ok")};
}

}  // namespace torvane
