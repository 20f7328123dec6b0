/*
 * Builds the widgets of the guide's bubble and places them anew whenever Arrange is called.
 * BuildCharacterDialogLayout adds the parts from back to front and returns pointers to them, while
 * the widgets themselves live in the root's tree. Arrange sets sides, sizes and height, measures
 * the outcome through ContentRect and shifts the popup if it reaches into a bar.
 */
#include "ui/guide/character_dialog_layout.h"

#include "platform/widgets/canvas.h"
#include "ui/guide/hand_pointer.h"
#include "ui/hud/hud_layout.h"

namespace torvane {
namespace {

constexpr float kBubbleWidth = 633;
constexpr float kPortraitSize = 310;
constexpr float kButtonHeight = 80;

// The rays are added first, so they lie behind the key; the whole stays hidden until it is
// switched on.
Widget& BuildKey(Widget& root) {
    Widget& key = root.Add<Widget>().Size(240, 240).CenterAt({0.5f, 0.62f}).Inactive();
    kit::Rays(key, 460, theme::kWhite);
    kit::Icon(key, "icons/key", 230);
    return key;
}

}  // namespace

CharacterDialogLayout BuildCharacterDialogLayout(Widget& root) {
    CharacterDialogLayout layout{};
    layout.skipBacking = &root.Add<Widget>()
                              .Named("guide-skip-backing")
                              .Size(TopHudLayout::kOpenersWidth, theme::kTopBarHeight)
                              .At(anchor::kTopRight)
                              .Background(theme::kInk)
                              .BlocksTouch()
                              .Inactive();
    layout.dimmer = &root.Add<Dimmer>(theme::kDim);
    layout.holeGuard = &layout.dimmer->Add<Widget>().Fill().BlocksTouch();
    // Added after the dimmer and before the popup, so it catches taps beside the bubble while the
    // bubble's own buttons stay in front. Silent, because the popup's handlers play the click
    // themselves.
    layout.closeButton = &root.Add<Button>().Named("guide-close").Fill().Silent().Motionless();
    layout.highlightWrap = &root.Add<Widget>().Fill();
    layout.key = &BuildKey(root);

    layout.popup = &root.Add<Widget>().Size(1000, 400);
    layout.portrait = &layout.popup->Add<CharacterPortrait>(kPortraitSize);
    layout.portrait->Named("guide-portrait");
    layout.dialog = &layout.popup->Add<Widget>().Named("guide-bubble");
    layout.bubble = &layout.dialog->Add<Widget>().Fill().Background(theme::kWhite, theme::kCardRadius);
    layout.bubble->Shadow(theme::kInk.WithAlpha(0.25f), 8);
    // Points left, with its tip at half height; Arrange mirrors it for a portrait on the right.
    layout.tail =
        &layout.bubble->Add<Polygon>(theme::kWhite, std::vector<Vec2>{{1, 0}, {1, 1}, {0, 0.5f}}).Size(38, 56);
    layout.text = &kit::Body(*layout.bubble, "").FontSize(40);

    // The buttons sit astride the bubble's lower edge.
    Widget& buttons = kit::Row(*layout.dialog, 16).Pin(anchor::kBottomRight, anchor::kRight, {-30, 6});
    layout.secondButton = &kit::Button(buttons, "", theme::kBrand).Small().Silent().Named("guide-second");
    layout.acceptButton = &kit::Button(buttons, "").Small().Silent().Named("guide-accept");
    layout.secondButton->Height(kButtonHeight);
    layout.acceptButton->Height(kButtonHeight);

    // The tutorial locks the top bar's buttons to the statistics, leaderboards and settings, so the skip button takes
    // their place; the backing hides them and sits under the dimmer, so that it dims as the bar does.
    constexpr float kSkipHeight = 72;
    layout.skipButton = &kit::Button(root, "SKIP TUTORIAL", theme::kInkLight).Small().Silent().Named("guide-skip");
    layout.skipButton->Caption().FontSize(24);
    layout.skipButton->Height(kSkipHeight).Padding({20, 0, 20, 10});
    // Half of the height left over centres the button in the bar: a bar of 100 would leave 28,
    // thus an offset of 14.
    layout.skipButton->At(anchor::kTopRight, {-TopHudLayout::kRightPadding, (theme::kTopBarHeight - kSkipHeight) / 2})
        .Inactive();
    layout.handPointer = &root.Add<HandPointer>();
    return layout;
}

void CharacterDialogLayout::Arrange(float heightFraction, float bubbleHeight, bool portraitOnLeft,
                                    bool hasButton) const {
    const Vec2 portraitSide = portraitOnLeft ? anchor::kLeft : anchor::kRight;
    const Vec2 bubbleSide = portraitOnLeft ? anchor::kRight : anchor::kLeft;
    popup->CenterAt({0.5f, heightFraction});
    portrait->At(portraitSide);
    dialog->Size(kBubbleWidth, bubbleHeight).At(bubbleSide);
    tail->Pin(portraitSide, bubbleSide, {portraitOnLeft ? 3 : -3, 0});
    tail->SetScale({portraitOnLeft ? 1 : -1, 1});
    // The last inset grows when there is a button, to keep the words off the buttons on the lower
    // edge.
    text->Fill({38, 22, 34, hasButton ? 45.0f : 30.0f});

    // Between the bars, whatever the height asked for and the shape of the screen: the bars stay readable.
    constexpr float kClearOfBars = 12;
    // Measured only after everything above is placed, since the rectangle comes from the widgets'
    // current positions.
    const Rect content = ContentRect();
    const float top = theme::kTopBarHeight + kClearOfBars;
    const float bottom = GetCanvas().Size().y - theme::kBottomBarHeight - kClearOfBars;
    float shift = 0;
    // y grows downwards. The top is tested last and so wins when both limits cannot be met:
    // content from 900 to 1300 with limits of 850 and 1200 first gets -100, which would put its
    // top at 800, and ends with -50.
    if (content.Max().y > bottom) shift = bottom - content.Max().y;
    if (content.y + shift < top) shift = top - content.y;
    if (shift != 0) popup->CenterAt({0.5f, heightFraction}, {0, shift});
}

// A hidden dialog is left out, or its last place would stretch the rectangle for a speech without
// text.
Rect CharacterDialogLayout::ContentRect() const {
    const Rect face = portrait->CanvasRect();
    if (!dialog->IsActive()) return face;
    const Rect words = dialog->CanvasRect();
    return Rect::Between(glm::min(face.Min(), words.Min()), glm::max(face.Max(), words.Max()));
}

}  // namespace torvane
