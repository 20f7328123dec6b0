/*
 * Shows one speech at a time: Show checks the request, fills and places the widgets, lifts the
 * highlighted objects, aims the hand and stops the map's camera. ShowChoice builds on it with a
 * second button. The bubble ends through ClosePopup, the second option or the skip button, each of
 * which frees the camera and runs a stored callback. That callback may show the next bubble, so
 * the order of hiding and calling matters. The hole is kept as shares and placed again in each
 * late update.
 */
#include "ui/guide/character_dialog_popup.h"

#include <optional>

#include "platform/runtime/clock.h"
#include "platform/widgets/canvas.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// How far above the middle of the reference canvas the bubble stands, in the order of PopupPosition.
constexpr std::array<float, 8> kHeights{550, 0, -575, -425, -650, -705, -100, 200};
constexpr float kWideButtonWidth = 250;

// Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the two bytes of
// "é" count as one.
size_t CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// Takes a copy, since the callback often shows the next bubble and so replaces itself.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is the point.
void Run(Action callback) {
    if (callback) callback();
}

}  // namespace

// highlights is built from layout, so layout has to stay declared before it. The whole-screen
// button shares CloseButton with the accept button, which makes a tap anywhere equal to accepting.
CharacterDialogPopup::CharacterDialogPopup()
    : layout(BuildCharacterDialogLayout(*this)), highlights(*layout.highlightWrap) {
    layout.acceptButton->OnClick(*this, [this] { CloseButton(); });
    layout.closeButton->OnClick(*this, [this] { CloseButton(); });
    layout.secondButton->OnClick(*this, [this] { SecondOptionButton(); });
    layout.skipButton->OnClick(*this, [this] { SkipTutorialButton(); });
}

// The listed tags are cut from a copy so that they do not add height: "<b>Hello</b>" counts 5 and
// gives 170. A length at a limit takes the taller step: 44 gives 170, 45 gives 220 and 160 gives
// 390.
float CharacterDialogPopup::BubbleHeightFor(std::string text) {
    for (const std::string_view tag :
         {"<color=#66c43c>", "<color=#04AE00>", "</color>", "<b>", "</b>", "<size=", "</size>"}) {
        for (size_t at = 0; (at = text.find(tag, at)) != std::string::npos;) text.erase(at, tag.size());
    }
    const size_t length = CountCharacters(text);
    if (length < 45) return 170;
    if (length < 75) return 220;
    if (length < 115) return 270;
    return length < 160 ? 320 : 390;
}

// Widens only the default width: "GO TO SHOP" has 10 characters and gets 250, "LATER" has 5 and
// stays at 150. Another width chosen by the caller is kept, as is the width for a text with ">>".
float CharacterDialogPopup::ButtonWidthFor(const std::string& acceptText, float wantedWidth) {
    const bool isLong = CountCharacters(acceptText) > 5 && acceptText.find(">>") == std::string::npos;
    return isLong && wantedWidth == kDefaultButtonWidth ? kWideButtonWidth : wantedWidth;
}

void CharacterDialogPopup::Show(Speech speech) {
    // Both checks come before any change, so a throw leaves the current bubble as it was; the
    // position later indexes kHeights.
    if (!IsKnown(speech.character)) throw std::invalid_argument("character");
    if (!IsKnown(speech.popupPosition)) throw std::invalid_argument("popupPosition");

    ShowContent(speech);
    GetCanvas().SetInputEnabled(true);
    moveToNextStep = speech.moveToNextStep;
    closePopupCallback = std::move(speech.closePopupCallback);
    SetActive(true);
    PlaceHole();
    highlights.Lift(std::move(speech.objectsToHighlight), [this, onClick = speech.highlightedObjectClickCallback] {
        ClosePopup();
        Run(onClick);
    });
    if (speech.targetTransform) {
        layout.handPointer->Show(*speech.targetTransform, speech.animationType, speech.customPointerPosition);
    } else {
        layout.handPointer->Hide();
    }
    FadeIn();
    Hooks<MapViewHooks>().EnableCameraMovement(false);
}

void CharacterDialogPopup::ShowContent(const Speech& speech) {
    const bool hasButton = !speech.acceptButtonText.empty();
    layout.dimmer->SetActive(speech.showDimmer);
    // The default of 200 gives an alpha of about 0.78.
    if (speech.dimmerStrength > 0) layout.dimmer->SetColor(Color::Black().WithAlpha(speech.dimmerStrength / 255));
    // ShowChoice turns this off, so each speech has to turn it on again.
    layout.closeButton->SetInteractable(true);
    layout.closeButton->SetActive(hasButton || speech.forceCloseButton);
    layout.secondButton->SetActive(false);

    layout.portrait->SetCharacter(speech.character);
    layout.text->SetText(speech.text);
    layout.dialog->SetActive(!speech.text.empty());
    layout.acceptButton->SetText(speech.acceptButtonText);
    layout.acceptButton->Width(ButtonWidthFor(speech.acceptButtonText, speech.buttonWidth)).SetActive(hasButton);

    const float asked = kHeights[static_cast<size_t>(speech.popupPosition)];
    // The assistant stands on the left and the others on the right, unless swapOrder turns this
    // round.
    const bool portraitOnLeft = (speech.character == Character::Assistant) != speech.swapOrder;
    const float bubbleHeight = BubbleHeightFor(speech.text);
    const auto arrangeAt = [&](float height, bool onLeft) {
        // Heights count upwards from the middle but shares of the screen downwards, hence the
        // minus.
        layout.Arrange(0.5f - height / Canvas::kReferenceSize.y, bubbleHeight, onLeft, hasButton);
    };
    arrangeAt(asked, portraitOnLeft);
    if (speech.keepClearOf.empty()) return;

    // The nearest height on the character's own side, then on the other, that covers nothing; where every one covers
    // something, the one that covers the least, the last of the list weighing the most.
    std::array<float, kHeights.size()> heights = kHeights;
    // With 0 asked for, the order is 0, -100, 200, -425, 550 and so on.
    std::ranges::stable_sort(heights, {}, [asked](float height) { return std::abs(height - asked); });
    // Measures what the latest arrangeAt placed. With three widgets, covering the first two costs
    // 1 + 2 = 3, as much as covering the third alone; empty handles cost nothing.
    const auto cost = [&] {
        const Rect face = layout.portrait->CanvasRect();
        const Rect words = layout.dialog->IsActive() ? layout.dialog->CanvasRect() : Rect{};
        std::size_t covered = 0;
        for (std::size_t index = 0; index < speech.keepClearOf.size(); ++index) {
            const Handle<Widget>& widget = speech.keepClearOf[index];
            if (!widget) continue;
            const Rect place = widget->CanvasRect();
            if (!place.Intersection(face).IsEmpty() || !place.Intersection(words).IsEmpty()) covered += index + 1;
        }
        return covered;
    };
    std::optional<std::pair<float, bool>> best;
    std::size_t bestCost = 0;
    for (const bool onLeft : {portraitOnLeft, !portraitOnLeft}) {
        for (const float height : heights) {
            arrangeAt(height, onLeft);
            const std::size_t covered = cost();
            if (covered == 0) return;
            // A tie keeps the earlier candidate, which is on the character's own side or nearer.
            if (!best || covered < bestCost) {
                best = {height, onLeft};
                bestCost = covered;
            }
        }
    }
    // The search leaves the last candidate in place, so the best one has to be arranged again.
    arrangeAt(best->first, best->second);
}

void CharacterDialogPopup::FadeIn() {
    // Fades left from an earlier bubble would go on writing the alpha.
    contentFades.CancelAll();
    const auto fadeIn = [this](Widget* widget, float seconds) {
        widget->SetAlpha(0);
        TweenValue(contentFades, 0.0f, 1.0f, seconds, [widget](float value) { widget->SetAlpha(value); });
    };
    fadeIn(layout.bubble, 1);
    fadeIn(layout.acceptButton, 1.2f);
    layout.portrait->PunchScale(0.06f, 0.35f, 4);
}

void CharacterDialogPopup::ShowChoice(Speech speech, std::string secondOptionButtonText,
                                      Action secondOptionClosePopupCallback) {
    // Show hides the second button and makes the close button react, so the changes for a choice
    // must follow it.
    Show(std::move(speech));
    layout.closeButton->SetInteractable(false);
    secondOptionCallback = std::move(secondOptionClosePopupCallback);
    layout.secondButton->SetText(std::move(secondOptionButtonText));
    layout.secondButton->SetActive(true);
}

void CharacterDialogPopup::ClosePopup() {
    Hooks<MapViewHooks>().EnableCameraMovement(true);
    contentFades.CancelAll();
    if (!moveToNextStep) Time().SetScale(1);
    layout.handPointer->Hide();
    highlights.DropWaiting();
    highlights.PutBack();
    // Switched off before the callback, so that a next bubble shown by it stays visible.
    SetActive(false);
    Run(closePopupCallback);
    holeEnabled = false;
}

void CharacterDialogPopup::CloseButton() {
    AudioManager::Play("click");
    ClosePopup();
}

void CharacterDialogPopup::SecondOptionButton() {
    Hooks<MapViewHooks>().EnableCameraMovement(true);
    AudioManager::Play("click");
    contentFades.CancelAll();
    SetActive(false);
    // Runs in place of closePopupCallback.
    Run(secondOptionCallback);
}

void CharacterDialogPopup::SkipTutorialButton() {
    Hooks<MapViewHooks>().EnableCameraMovement(true);
    Hooks<SkipTutorialHooks>().SkipTutorial();
    SetSkipButton(false);
    Run(closePopupCallback);
    EnableHole(false);
    // Switched off after the callback, unlike in ClosePopup, so a bubble that the callback shows
    // is hidden too.
    SetActive(false);
    AudioManager::Play("click");
}

void CharacterDialogPopup::EnableHole(bool enabled, float holeRadius, float x, float y) {
    holeEnabled = enabled;
    holeShare = enabled ? holeRadius : 0;
    // Callers count y from the bottom, the canvas from the top: 0.55 becomes 0.45.
    holePlace = {x, 1 - y};
    PlaceHole();
}

// The centre follows the real canvas size, the radius the reference width alone. The guard is
// active whenever holeEnabled is off, even if a hole can still be seen.
void CharacterDialogPopup::PlaceHole() {
    layout.dimmer->SetHole(holePlace * GetCanvas().Size(), holeShare * Canvas::kReferenceSize.x);
    layout.holeGuard->SetActive(!holeEnabled);
}

void CharacterDialogPopup::ResetCallbacks() {
    // Both are dropped without being run.
    closePopupCallback = secondOptionCallback = nullptr;
    highlights.ForgetActions();
}

void CharacterDialogPopup::OnWillHide() {
    Window::OnWillHide();
    layout.handPointer->Hide();
    ResetHandParent();
}

}  // namespace torvane
