/*
 * Builds the dimmer and two notes of the same make, and works out where hands point on other
 * screens' widgets. The spots are measured from live widgets at the time of the call, so they hold
 * for the layout of that moment.
 */
#include "career/tutorial/tutorial_dialog_layout.h"

#include "trading/selling/bartering_car_card.h"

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
    // Braced initialisers run in order, so the dimmer is added to the root before both notes.
    return {.background = &root.Add<Dimmer>(theme::kDim),
            .popup = BuildNote(root, "tutorial-popup-ok"),
            .dialog = BuildNote(root, "tutorial-dialog-ok")};
}

Vec2 UnderCarPicture(Widget& entry) {
    const auto* card = entry.FindFirst<BarteringLargeCarPanel>();
    const Widget* picture = card ? card->layout.picture : nullptr;
    // A picture centred at x 300 in an entry centred at 360 gives -60; without a picture the hand
    // stays in the middle.
    const float across = picture ? picture->CanvasCenter().x - entry.CanvasCenter().x : 0;
    return {across, entry.GetSize().y / 2};
}

Vec2 ToBuyButton(Widget& offer) {
    const auto* price = offer.FindFirst<SolidButton>();
    if (!price) return {0, 0};
    const Rect button = price->CanvasRect();
    // For a button of 200 by 80 this is 60 right of and 24 below its centre, then made relative to
    // the card's centre.
    return button.Center() + button.Size() * Vec2(0.3f, 0.3f) - offer.CanvasCenter();
}

Vec2 ButtonEnd(Widget& button) {
    return {button.GetSize().x / 2, 0};
}

float SliderSweep(Slider& slider) {
    // A track 600 wide gives 270 each way, which stops 30 short of either end.
    return slider.Track().GetSize().x * 0.45f;
}

}  // namespace torvane
