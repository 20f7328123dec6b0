/*
 * Scripts the two tutorial lessons on the career screen as coroutines that wait for the player
 * between bubbles. Both lessons open the screen and then claim rewards from its first two rows;
 * the first goes on to the car market, the second ends the tutorial. Each step sets up its hand
 * and speech before it waits, and removes the hand afterwards.
 */
#include "career/tutorial/career_lessons.h"

#include "career/missions/challenge_panel.h"
#include "career/missions/missions_window.h"
#include "career/tutorial/tutorial_fsm.h"

namespace torvane {
namespace {

ChallengePanel& Row(int index) {
    return MissionsWindow::Instance().ChallengeRow(index);
}

}  // namespace

Routine CareerLesson::OpenCareer() {
    PointAtBarButton(*stage.careerButton, "checkCareer");
    Speech speech = Prompt("checkCareer", {stage.careerButton});
    speech.highlightedObjectClickCallback = Next();
    Bubble().Show(std::move(speech));
    tutorial.LogTutorialStep();
    co_await Answered();
    tutorial.DestroyHand();
    // Off once it has served, so that tapping it again cannot disturb the steps that follow.
    stage.careerButton->SetInteractable(false);
}

std::vector<Handle<Widget>> CareerLesson::Rows() {
    // Both rows must exist: ChallengeRow looks them up with at(), which throws if no level has two
    // challenges.
    return {Row(0), Row(1)};
}

void CareerLesson::SetRowsInteractable(bool first, bool second) {
    Row(0).SetInteractable(first);
    Row(1).SetInteractable(second);
}

Routine CareerLesson::Claim(int row, std::string step, bool isLast) {
    // Both rows are highlighted, but only the one being claimed reacts: row 1 gives false, true.
    SetRowsInteractable(row == 0, row == 1);
    Button& claim = Row(row).ClaimButton();
    PlaceHand(claim, step);
    Speech speech = Prompt(step, Rows());
    speech.objectsToHighlight.emplace_back(claim);
    speech.highlightedObjectClickCallback = isLast ? Answer() : Next();
    Bubble().Show(std::move(speech));
    co_await Answered();
    tutorial.DestroyHand();
}

Routine TutorialMissionsFirstState::Play() {
    co_await OpenCareer();
    co_await Paused(1);
    co_await Claim(0, "claim");

    // The next bubble highlights both rows just to show them, so neither may take a tap.
    SetRowsInteractable(false, false);
    co_await Paused(1.5f);
    Speech more = Said("moreChallenges");
    more.objectsToHighlight = Rows();
    Bubble().Show(std::move(more));
    co_await Answered();

    co_await Paused(1);
    co_await TakeBarButton(*stage.carMarketButton, "buyTrucks");
    tutorial.TransitionToState(TutorialFSM::Lesson::Auctions);
}

Routine TutorialMissionsSecondState::Play() {
    co_await OpenCareer();
    co_await Paused(1);
    co_await Claim(0, "claim");
    // Reuses the "claim" step of the first row; passing true makes it end with Answer() instead of
    // Next(), so it is not counted twice.
    co_await Claim(1, "claim", true);
    tutorial.TutorialFinished(true);
}

}  // namespace torvane
