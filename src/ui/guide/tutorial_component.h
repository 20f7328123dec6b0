// A list of guide bubbles with which one feature introduces itself; the feature's code decides when each is shown.
// Owned by the feature's screen or manager: `Add<TutorialComponent>("repaint")` reads config/tutorials/repaint.json.
#pragma once

#include "ui/guide/character_dialog_popup.h"

namespace torvane {

// One bubble; see CharacterDialogPopup::Speech.
struct Step {
    std::string text;
    std::string buttonText;
    CharacterDialogPopup::PopupPosition popupPosition = CharacterDialogPopup::PopupPosition::Bottom;
    CharacterDialogPopup::Character character = CharacterDialogPopup::Character::Assistant;
    // Names of active widgets, looked up when the step is shown: first under the list's owner, then everywhere.
    std::vector<std::string> highlight;
    std::string pointerTarget;
    // Names of widgets to leave in sight, looked up as those: the bubble moves to the nearest height that covers none.
    std::vector<std::string> keepClear;
    // Game time stands still while it is shown.
    bool stopTime = false;
    // Closing it shows the next step at once.
    bool moveToNextStep = false;
    bool swapOrder = false;
    float dimmerStrength = 200;
    HandPointer::AnimationType animationType = HandPointer::AnimationType::Default;
    Vec2 customPointerPosition{0};
    bool enableCameraMovementOnClose = false;
    bool forceCloseButton = false;

    // How a lesson of the first play places its own pointing hand for this step, from the spot that the lesson picks;
    // the feature tutorials point with the bubble's pointer and leave it as it is.
    struct Hand {
        // Degrees about the fingertip, and how far the fingertip lies from that spot.
        float rotation = 0;
        Vec2 offset{0};
        // Where a moving hand starts, from the start of its way.
        Vec2 approach{0};
        // It beckons shortly after it appears, or taps.
        bool animates = true;
        bool taps = false;
        // At a button of the bottom bar: from the button's right, or its left.
        bool fromRight = false;

        JSON_FIELDS(rotation, offset, approach, animates, taps, fromRight)
    };
    Hand hand;

    // Set in code: objects besides the named ones, and a target in place of the named one.
    std::vector<Handle<Widget>> objectsToHighlight;
    Handle<Widget> pointerTargetTransform;
    // That of a last step with moveToNextStep runs twice: as it closes, and as the list is run past its end.
    Action closePopupCallback;

    // The bubble's settings, without the named widgets, which the caller looks up.
    CharacterDialogPopup::Speech ToSpeech() const;

    JSON_FIELDS(text, buttonText, popupPosition, character, highlight, pointerTarget, keepClear, stopTime,
                moveToNextStep, swapOrder, dimmerStrength, animationType, customPointerPosition,
                enableCameraMovementOnClose, forceCloseButton, hand)
    void Validate(const JsonArchive& json) const {
        json.Require(dimmerStrength >= 0 && dimmerStrength <= 255, "dimmerStrength must lie between 0 and 255");
        json.Require(!text.empty() || buttonText.empty(), "a button needs a bubble with a text");
    }
};

class TutorialComponent : public Component {
public:
    static constexpr int kNextStep = -1;

    explicit TutorialComponent(const std::string& listName);
    explicit TutorialComponent(std::vector<Step> steps) : steps(std::move(steps)) {}

    // Shows step `currentStep`; given an index, only when that is the current one. Past the last step it gives back
    // the time that step stopped and runs its callback. Either way the map's camera stops following the finger.
    void RunTutorialStep(Action highlightedObjectClickCallback = {}, int stepIndex = kNextStep);
    // The same at the end of the frame.
    Routine RunNextStep();

    std::vector<Step> steps;
    int currentStep = 0;
    // Set by every run and cleared when the last step is shown, or by the feature.
    bool isRunning = false;

private:
    void ShowStep(int index, Action highlightedObjectClickCallback);
    void OnStepClosed(int index);
    Widget* FindWidget(const std::string& widgetName);
};

}  // namespace torvane
