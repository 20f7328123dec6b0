#include "career/tutorial/tutorial_base_state.h"

#include "career/tutorial/tutorial_fsm.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/routine.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/windows/ui_manager.h"

namespace torvane {

TutorialBaseState::TutorialBaseState(TutorialFSM& tutorial) : tutorial(tutorial), stage(tutorial.stage) {}

void TutorialBaseState::PerformNextAction() {
    LogDebug("currentAction {}", currentAction);
    tutorial.LogTutorialStep();
    Perform(currentAction++);
}

void TutorialBaseState::JumpTo(int action) {
    currentAction = action + 1;
    Perform(action);
}

Action TutorialBaseState::Next() {
    return tutorial.whileRunning.Guard([this] { PerformNextAction(); });
}

TutorialBaseState::Speech TutorialBaseState::Prompt(std::string text, Position position,
                                                    std::vector<Handle<Widget>> highlights) {
    return {.text = std::move(text),
            .acceptButtonText = "",
            .popupPosition = position,
            .objectsToHighlight = std::move(highlights)};
}

TutorialBaseState::Speech TutorialBaseState::Line(std::string text, Position position, Action onClose,
                                                  const char* button) {
    return {.text = std::move(text),
            .acceptButtonText = button,
            .popupPosition = position,
            .closePopupCallback = std::move(onClose)};
}

void TutorialBaseState::CloseBubble() {
    Bubble().ResetCallbacks();
    Bubble().ClosePopup();
}

void TutorialBaseState::EnableInput(bool enabled) {
    UIManager::EnableEventSystem(enabled);
}

void TutorialBaseState::Later(float realSeconds, Action action) const {
    tutorial.whileRunning.After(realSeconds, std::move(action));
}

void TutorialBaseState::AfterPause(float realSeconds, Action action) const {
    // A screen may lift a short block of its own meanwhile (a won auction does, for the taps that follow it), so the
    // pause holds input off on every frame until it ends.
    tutorial.whileRunning.StartRoutine([realSeconds, action = std::move(action)]() -> Routine {
        const double end = Time().RealTime() + realSeconds;
        while (Time().RealTime() < end) {
            EnableInput(false);
            co_await NextFrame();
        }
        EnableInput(true);
        action();
    });
}

void TutorialBaseState::WhenThere(std::function<Widget*()> find, std::function<void(Widget&)> action) const {
    tutorial.whileRunning.StartRoutine([find = std::move(find), action = std::move(action)]() -> Routine {
        while (!find()) co_await NextFrame();
        action(*find());
    });
}

void TutorialBaseState::PointAtBarButton(Widget& button, bool isRight) const {
    button.SetInteractable(true);
    tutorial.CreateHand(button).SetPositionForBottomHudAndAnimate(isRight);
}

}  // namespace torvane
