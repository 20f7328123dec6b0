// One lesson of the first play, written as it plays: a routine that shows a bubble or a hand and waits for the player,
// a moment or the screen. Its words and placements are data in config/lessons.json, one entry a lesson. TutorialFSM
// owns the lessons.
#pragma once

#include "career/tutorial/tutorial_stage.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/guide/tutorial_component.h"

namespace torvane {

class HandForTutorial;
class TutorialFSM;

// The steps of every lesson, by lesson and by name.
using LessonSteps = std::map<std::string, std::map<std::string, Step>>;

class TutorialBaseState {
public:
    // `lesson` names the lesson's entry in the data, which must hold the steps named, and no others.
    TutorialBaseState(TutorialFSM& tutorial, const std::string& lesson, std::initializer_list<const char*> stepNames);
    virtual ~TutorialBaseState() = default;

    const std::string& Name() const { return name; }

    // Starts the lesson from its beginning.
    void EnterState();
    // The player has done in another screen what the lesson asked. It counts as a step of the tutorial, and the lesson
    // goes on where it waits for Acted(); elsewhere it goes on as it was.
    void PerformNextAction();

protected:
    using Position = CharacterDialogPopup::PopupPosition;
    using Speech = CharacterDialogPopup::Speech;

    virtual Routine Play() = 0;

    // What PerformNextAction ends.
    Cue::Awaiter Acted() { return acted.operator co_await(); }
    // What Next() and Answer() end: the bubble's button, a tap on what it lifts, or a call of the lesson's own.
    Cue::Awaiter Answered() { return answered.operator co_await(); }
    // Input is off for that long, and on again after it.
    static Routine Paused(double realSeconds);
    // As soon as `find` answers with a widget.
    static Routine Appears(std::function<Widget*()> find, Widget*& found);

    // The bubble of a step, with no callbacks yet.
    Speech Line(const std::string& step) const;
    // That bubble, closed by using what it lifts; a tap on one of them answers.
    Speech Prompt(const std::string& step, std::vector<Handle<Widget>> highlights);
    // That bubble, whose button answers.
    Speech Said(const std::string& step);
    // An action that answers, and one that answers without counting a step, for the lesson's last answer.
    Action Next();
    Action Answer();

    static CharacterDialogPopup& Bubble() { return CharacterDialogPopup::Instance(); }
    static void CloseBubble();
    static void EnableInput(bool enabled);

    // These end with the tutorial.
    void Later(float realSeconds, Action action) const;
    void BlockInput(float realSeconds) const;

    // How the step places its hand.
    const Step::Hand& HandOf(const std::string& step) const { return steps.at(step).hand; }
    // The tutorial's hand on `parent`, turned and animated as the step says; its fingertip on `at` moved by the step's
    // offset, or left where the hand puts it when neither is given.
    HandForTutorial& PlaceHand(Widget& parent, const std::string& step, std::optional<Vec2> at = {}) const;

    void PointAtBarButton(Widget& button, const std::string& step) const;
    // Points at a button of the bottom bar with a bubble that lifts it, and waits until the player taps it. Counts no
    // step: the lessons leave by it.
    Routine TakeBarButton(Widget& button, std::string step);

    TutorialFSM& tutorial;
    const TutorialStage& stage;

private:
    std::string name;
    std::map<std::string, Step> steps;
    Cue acted, answered;
    Task playing;
};

}  // namespace torvane
