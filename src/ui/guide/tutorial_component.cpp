/*
 * Plays a list of steps one at a time through the shared dialog popup. RunTutorialStep shows the
 * current step and moves the counter on; closing the bubble comes back through OnStepClosed, which
 * may run the next one. Widgets are looked up by name only as a step is shown, so they need not
 * exist when the list is loaded.
 */
#include "ui/guide/tutorial_component.h"

#include "platform/json/config.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_tree.h"
#include "ui/windows/view_hooks.h"

namespace torvane {

CharacterDialogPopup::Speech Step::ToSpeech() const {
    return {.text = text,
            .acceptButtonText = buttonText,
            .popupPosition = popupPosition,
            .character = character,
            .objectsToHighlight = objectsToHighlight,
            .closePopupCallback = closePopupCallback,
            .moveToNextStep = moveToNextStep,
            .targetTransform = pointerTargetTransform,
            .swapOrder = swapOrder,
            .dimmerStrength = dimmerStrength,
            .animationType = animationType,
            .customPointerPosition = customPointerPosition,
            .forceCloseButton = forceCloseButton};
}

TutorialComponent::TutorialComponent(const std::string& listName)
    : steps(LoadAsset<std::vector<Step>>("config/tutorials/" + listName + ".json")) {}

void TutorialComponent::RunTutorialStep(Action highlightedObjectClickCallback, int stepIndex) {
    // A call that names another step than the current one does nothing, so a feature may ask for a
    // step repeatedly without showing it twice.
    if (stepIndex != kNextStep && stepIndex != currentStep) return;
    isRunning = true;
    Hooks<MapViewHooks>().EnableCameraMovement(false);

    const int count = static_cast<int>(steps.size());
    if (currentStep < count) {
        ShowStep(currentStep, std::move(highlightedObjectClickCallback));
        // The counter already points at the next step while this one is on screen. With two steps,
        // showing the second makes it 2, and a further run takes the branch below.
        if (++currentStep == count) isRunning = false;
    } else if (currentStep == count && count > 0) {
        if (steps.back().stopTime) Time().SetScale(1);
        if (const Action callback = steps.back().closePopupCallback) callback();
    }
}

Routine TutorialComponent::RunNextStep() {
    co_await EndOfFrame();
    RunTutorialStep();
}

void TutorialComponent::ShowStep(int index, Action highlightedObjectClickCallback) {
    const Step& step = steps.at(index);
    if (step.stopTime) {
        Time().SetScale(0);
    } else if (index > 0 && steps[index - 1].stopTime) {
        // Only a step that follows one with stopTime restarts the clock; otherwise the time scale
        // is left alone.
        Time().SetScale(1);
    }

    std::vector<Handle<Widget>> objects = step.objectsToHighlight;
    for (const std::string& widgetName : step.highlight) {
        if (Widget* widget = FindWidget(widgetName)) objects.emplace_back(widget);
    }
    std::vector<Handle<Widget>> inSight;
    for (const std::string& widgetName : step.keepClear) {
        if (Widget* widget = FindWidget(widgetName)) inSight.emplace_back(widget);
    }
    Handle<Widget> target = step.pointerTargetTransform;
    // A target set in code wins, and the name is then not looked up.
    if (!target && !step.pointerTarget.empty()) target = FindWidget(step.pointerTarget);

    CharacterDialogPopup::Speech speech = step.ToSpeech();
    speech.objectsToHighlight = std::move(objects);
    // Replaces the callback that ToSpeech copied; OnStepClosed calls the step's own one, so it
    // still runs once for each closing.
    speech.closePopupCallback = Guard([this, index] { OnStepClosed(index); });
    speech.highlightedObjectClickCallback = std::move(highlightedObjectClickCallback);
    speech.targetTransform = target;
    speech.keepClearOf = std::move(inSight);
    CharacterDialogPopup::Instance().Show(std::move(speech));
}

void TutorialComponent::OnStepClosed(int index) {
    // A copy, because the callback or the next run may change the public list while the step is
    // still being read.
    const Step step = steps.at(index);
    if (step.closePopupCallback) step.closePopupCallback();
    if (step.moveToNextStep) RunTutorialStep();
    // Has to come last: running the next step switches camera movement off, and this step's wish
    // to have it on should prevail.
    if (step.enableCameraMovementOnClose) Hooks<MapViewHooks>().EnableCameraMovement(true);
}

Widget* TutorialComponent::FindWidget(const std::string& widgetName) {
    // A window runs its first step from OnWillShow, when it is not active yet itself.
    const auto isOnScreen = [this](const Node* node) {
        while (node && node != Parent() && node->IsActive()) node = node->Parent();
        // The climb ends early at an inactive node, which means hidden. Reaching the owner, or
        // passing the root, means that everything on the way was active.
        return !node || node == Parent();
    };
    // The owner's widgets come first, so a widget of the same name elsewhere is taken only if the
    // owner has none on screen.
    for (Node* scope : {Parent(), &Scenes().Root()}) {
        for (Widget* widget : scope->FindAll<Widget>()) {
            if (widget->Name() == widgetName && isOnScreen(widget)) return widget;
        }
    }
    LogError("A tutorial step names the widget \"{}\", which is not on screen", widgetName);
    // The callers leave out a missing widget and still show the bubble.
    return nullptr;
}

}  // namespace torvane
