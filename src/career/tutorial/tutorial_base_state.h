// One lesson of the first play: numbered actions, each of which shows something and returns. The next is started by a
// bubble's button, a delayed call or a hook in another screen. TutorialFSM owns the lessons.
#pragma once

#include "career/tutorial/tutorial_stage.h"
#include "ui/guide/character_dialog_popup.h"

namespace torvane {

class TutorialFSM;

class TutorialBaseState {
public:
    explicit TutorialBaseState(TutorialFSM& tutorial);
    virtual ~TutorialBaseState() = default;

    virtual void EnterState() = 0;
    void PerformNextAction();

protected:
    using Position = CharacterDialogPopup::PopupPosition;
    using Speech = CharacterDialogPopup::Speech;
    static constexpr const char* kNextArrows = "<size=60>>></size>";

    // `currentAction` has moved on already, so that an action may stay, go back or jump.
    virtual void Perform(int action) = 0;
    void JumpTo(int action);
    Action Next();

    static CharacterDialogPopup& Bubble() { return CharacterDialogPopup::Instance(); }
    // A bubble without a button, which the player answers by using what it lifts.
    static Speech Prompt(std::string text, Position position, std::vector<Handle<Widget>> highlights);
    static Speech Line(std::string text, Position position, Action onClose, const char* button = kNextArrows);
    static void CloseBubble();
    static void EnableInput(bool enabled);

    // These end with the tutorial.
    void Later(float realSeconds, Action action) const;
    // Input is off for that long, and on again for the action.
    void AfterPause(float realSeconds, Action action) const;
    void BlockInput(float realSeconds) const {
        AfterPause(realSeconds, [] {});
    }
    // As soon as `find` answers with a widget.
    void WhenThere(std::function<Widget*()> find, std::function<void(Widget&)> action) const;

    void PointAtBarButton(Widget& button, bool isRight) const;

    TutorialFSM& tutorial;
    const TutorialStage& stage;
    int currentAction = 0;
};

}  // namespace torvane
