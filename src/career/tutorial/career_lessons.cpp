#include "career/tutorial/career_lessons.h"

#include "career/missions/challenge_panel.h"
#include "career/missions/missions_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "ui/guide/hand_for_tutorial.h"

namespace torvane {
namespace {

ChallengePanel& Row(int index) {
    return MissionsWindow::Instance().ChallengeRow(index);
}

}  // namespace

void CareerLesson::EnterState() {
    PointAtBarButton(*stage.careerButton, true);
    Speech speech =
        Prompt("Let's check your <color=#04AE00><b>Career Path</b></color>!", Position::Middle, {stage.careerButton});
    speech.highlightedObjectClickCallback = [this] {
        tutorial.DestroyHand();
        stage.careerButton->SetInteractable(false);
        PerformNextAction();
    };
    Bubble().Show(std::move(speech));
    tutorial.LogTutorialStep();
}

std::vector<Handle<Widget>> CareerLesson::Rows() {
    return {Row(0), Row(1)};
}

void CareerLesson::SetRowsInteractable(bool first, bool second) {
    Row(0).SetInteractable(first);
    Row(1).SetInteractable(second);
}

void CareerLesson::AskToClaim(int row, std::string text, Action onClaimed) {
    SetRowsInteractable(row == 0, row == 1);
    Button& claim = Row(row).ClaimButton();
    HandForTutorial& hand = tutorial.CreateHand(claim);
    hand.SetRotation(45);
    hand.SetPosition({90, 16});
    Speech speech = Prompt(std::move(text), Position::BottomMiddle, Rows());
    speech.objectsToHighlight.emplace_back(claim);
    speech.highlightedObjectClickCallback = [this, onClaimed = std::move(onClaimed)] {
        tutorial.DestroyHand();
        onClaimed();
    };
    Bubble().Show(std::move(speech));
}

void TutorialMissionsFirstState::Perform(int action) {
    switch (action) {
        case 0:
            return AfterPause(1, [this] {
                AskToClaim(0,
                           "You <color=#04AE00><b>completed</b></color> a <color=#04AE00><b>challenge</b></color>! "
                           "Claim your <color=#04AE00><b>reward</b></color>!",
                           Next());
            });
        case 1:
            SetRowsInteractable(false, false);
            return AfterPause(1.5f, [this] {
                Speech speech = Line(
                    "Complete <color=#04AE00><b>more challenges</b></color> to <color=#04AE00><b>progress your "
                    "career</b></color>.",
                    Position::BottomMiddle, Next());
                speech.objectsToHighlight = Rows();
                Bubble().Show(std::move(speech));
            });
        case 2:
            return AfterPause(1, [this] {
                PointAtBarButton(*stage.carMarketButton, false);
                Speech speech = Prompt(
                    "Your <color=#04AE00><b>next challenge</b></color> is to <color=#04AE00><b>buy 2 "
                    "trucks</b></color>. Go to <color=#04AE00><b>the Car Market</b></color>.",
                    Position::BottomMiddle, {stage.carMarketButton});
                speech.highlightedObjectClickCallback = [this] {
                    tutorial.TransitionToState(TutorialFSM::Lesson::Auctions);
                };
                Bubble().Show(std::move(speech));
            });
        default:
            return;
    }
}

void TutorialMissionsSecondState::Perform(int action) {
    constexpr const char* kText =
        "You <color=#04AE00><b>completed challenges</b></color>! <color=#04AE00><b>Claim</b></color> your "
        "<color=#04AE00><b>rewards</b></color>!";
    if (action == 0) AfterPause(1, [this] { AskToClaim(0, kText, Next()); });
    if (action == 1) AskToClaim(1, kText, [this] { tutorial.TutorialFinished(true); });
}

}  // namespace torvane
