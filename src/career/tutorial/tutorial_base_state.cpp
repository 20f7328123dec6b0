/*
 * Runs a lesson as one coroutine that sleeps on two cues. PerformNextAction raises `acted` for
 * deeds done in other screens, and the callbacks made by Next() and Answer() raise `answered`. The
 * constructor copies the lesson's steps out of the shared data and checks their names, and the
 * bubble and hand helpers then look steps up by name. Routines and delayed actions are started
 * through the tutorial's whileRunning, which ties them to the tutorial and not to the single
 * lesson.
 */
#include "career/tutorial/tutorial_base_state.h"

#include "career/tutorial/tutorial_fsm.h"
#include "platform/json/json.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/routine.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

[[noreturn]] void Fail(const std::string& complaint) {
    throw JsonError("assets/config/lessons.json: " + complaint);
}

}  // namespace

TutorialBaseState::TutorialBaseState(TutorialFSM& tutorial, const std::string& lesson,
                                     std::initializer_list<const char*> stepNames)
    : tutorial(tutorial), stage(tutorial.stage), name(lesson) {
    const auto entry = tutorial.lessonSteps.find(lesson);
    if (entry == tutorial.lessonSteps.end()) Fail(fmt::format("no lesson \"{}\"", lesson));
    steps = entry->second;
    for (const char* step : stepNames) {
        if (!steps.contains(step)) Fail(fmt::format("the lesson \"{}\" has no step \"{}\"", lesson, step));
    }
    // The reverse check catches a leftover or misspelt entry in the data, whose words would
    // otherwise never be shown.
    for (const auto& [step, _] : steps) {
        if (std::ranges::find(stepNames, step) == stepNames.end())
            Fail(fmt::format("the lesson \"{}\" has no use for the step \"{}\"", lesson, step));
    }
}

void TutorialBaseState::EnterState() {
    // Ends an earlier run first, or entering the lesson again would leave two routines waiting on
    // the same cues.
    playing.Stop();
    playing = tutorial.whileRunning.StartRoutine(Play());
}

void TutorialBaseState::PerformNextAction() {
    // Logged before the cue is raised, as in Next(), so this step counts ahead of those the
    // resumed lesson logs.
    tutorial.LogTutorialStep();
    acted.Raise();
}

Routine TutorialBaseState::Paused(double realSeconds) {
    // A screen may lift a short block of its own meanwhile (a won auction does, for the taps that follow it), so the
    // pause holds input off on every frame until it ends.
    const double end = Time().RealTime() + realSeconds;
    while (Time().RealTime() < end) {
        EnableInput(false);
        co_await NextFrame();
    }
    // Input goes on even if it was off before the pause. For a length of zero this is the only
    // effect, as no frame is waited.
    EnableInput(true);
}

// Looks before it waits, so a widget already there costs no frame. `found` refers to the caller's
// variable, which must outlive the wait.
Routine TutorialBaseState::Appears(std::function<Widget*()> find, Widget*& found) {
    while (!(found = find())) co_await NextFrame();
}

TutorialBaseState::Speech TutorialBaseState::Line(const std::string& step) const {
    // at() throws for an unknown step, so each name used in a lesson belongs in the list given to
    // the constructor.
    return steps.at(step).ToSpeech();
}

TutorialBaseState::Speech TutorialBaseState::Prompt(const std::string& step, std::vector<Handle<Widget>> highlights) {
    Speech speech = Line(step);
    speech.objectsToHighlight = std::move(highlights);
    return speech;
}

TutorialBaseState::Speech TutorialBaseState::Said(const std::string& step) {
    Speech speech = Line(step);
    speech.closePopupCallback = Next();
    return speech;
}

Action TutorialBaseState::Next() {
    return tutorial.whileRunning.Guard([this] {
        tutorial.LogTutorialStep();
        answered.Raise();
    });
}

Action TutorialBaseState::Answer() {
    return tutorial.whileRunning.Guard([this] { answered.Raise(); });
}

void TutorialBaseState::CloseBubble() {
    // Callbacks go first, so that closing the bubble from code cannot count as the player's
    // answer.
    Bubble().ResetCallbacks();
    Bubble().ClosePopup();
}

void TutorialBaseState::EnableInput(bool enabled) {
    UIManager::EnableEventSystem(enabled);
}

void TutorialBaseState::Later(float realSeconds, Action action) const {
    tutorial.whileRunning.After(realSeconds, std::move(action));
}

void TutorialBaseState::BlockInput(float realSeconds) const {
    // Started but not awaited: the lesson goes on while input is held off.
    tutorial.whileRunning.StartRoutine(Paused(realSeconds));
}

HandForTutorial& TutorialBaseState::PlaceHand(Widget& parent, const std::string& step, std::optional<Vec2> at) const {
    const Step::Hand& placing = HandOf(step);
    HandForTutorial& hand = tutorial.CreateHand(parent);
    if (!placing.animates) hand.DoNotAnimate();
    // An explicit `at` of (0, 0) still places the hand, unlike a missing one with no offset. With
    // `at` (100, 50) and an offset of (10, -20) it lands on (110, 30).
    if (at || placing.offset != Vec2(0)) hand.SetPosition(at.value_or(Vec2(0)) + placing.offset);
    hand.SetRotation(placing.rotation);
    if (placing.taps) hand.ShowTapAnimation();
    return hand;
}

void TutorialBaseState::PointAtBarButton(Widget& button, const std::string& step) const {
    button.SetInteractable(true);
    tutorial.CreateHand(button).SetPositionForBottomHudAndAnimate(HandOf(step).fromRight);
}

// Leaves the hand on the button when it ends; the caller takes it away, as the market lesson does.
Routine TutorialBaseState::TakeBarButton(Widget& button, std::string step) {
    PointAtBarButton(button, step);
    Speech speech = Prompt(step, {&button});
    speech.highlightedObjectClickCallback = Answer();
    Bubble().Show(std::move(speech));
    co_await Answered();
}

}  // namespace torvane
