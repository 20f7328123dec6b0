// The two lessons on the career screen: the first claim, and the two claims that end the tutorial.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class CareerLesson : public TutorialBaseState {
protected:
    CareerLesson(TutorialFSM& tutorial, const std::string& lesson, std::initializer_list<const char*> stepNames)
        : TutorialBaseState(tutorial, lesson, stepNames) {}

    // Points at the career button; the player opens the career screen with it.
    Routine OpenCareer();
    // Lifts both rows, of which only that one can be tapped; the player claims its reward. The lesson's last claim
    // counts no step.
    Routine Claim(int row, std::string step, bool isLast = false);
    static std::vector<Handle<Widget>> Rows();
    static void SetRowsInteractable(bool first, bool second);
};

class TutorialMissionsFirstState : public CareerLesson {
public:
    explicit TutorialMissionsFirstState(TutorialFSM& tutorial)
        : CareerLesson(tutorial, "firstCareer", {"checkCareer", "claim", "moreChallenges", "buyTrucks"}) {}

private:
    Routine Play() override;
};

class TutorialMissionsSecondState : public CareerLesson {
public:
    explicit TutorialMissionsSecondState(TutorialFSM& tutorial)
        : CareerLesson(tutorial, "lastCareer", {"checkCareer", "claim"}) {}

private:
    Routine Play() override;
};

}  // namespace torvane
