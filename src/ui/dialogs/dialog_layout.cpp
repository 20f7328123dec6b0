/*
 * Builds the frame, picture, message and three buttons that dialogs share, and returns pointers to
 * them for the dialog to fill in. The widgets are created under root, so the layout is of use only
 * while they exist.
 */
#include "ui/dialogs/dialog_layout.h"

namespace torvane {

DialogLayout BuildDialogLayout(Widget& root, const std::string& name, Color color) {
    constexpr float kFrameWidth = 1020;
    DialogLayout layout{};
    layout.modal = kit::Modal(root, "", color, kFrameWidth);
    // Without the close button, the player leaves through one of the answers.
    layout.modal.close->SetActive(false);
    layout.modal.body->Padding(36).Column(32);

    Widget& card = kit::Card(*layout.modal.body).Grow().Padding({36, 20}).Row(36);
    layout.picture = &kit::Avatar(card, 230).Padding(34);
    layout.message = &kit::Body(card, "").FontSize(45).Grow().AlignSelf(Align::Stretch);

    Widget& buttons = kit::Row(*layout.modal.body);
    const auto addButton = [&](const char* role, Color face) {
        // The role completes the widget's name: "confirm" gives "confirm-ok".
        return &kit::Button(buttons, "", face).Named(name + role).Height(124).Grow();
    };
    layout.cancelButton = addButton("-cancel", theme::kMuted);
    layout.thirdOptionButton = addButton("-third", theme::kWarm);
    layout.okButton = addButton("-ok", theme::kGo);
    return layout;
}

// Empty art hides the picture and centres the message; otherwise the message starts beside it.
void DialogLayout::SetPicture(std::string_view art) const {
    picture->SetActive(!art.empty());
    if (!art.empty()) picture->SetArt(art);
    message->Aligned(art.empty() ? Align::Center : Align::Start);
}

}  // namespace torvane
