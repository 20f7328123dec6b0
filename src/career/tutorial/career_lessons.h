// The two lessons on the career screen: the first claim, and the two claims that end the tutorial.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class CareerLesson : public TutorialBaseState {
public:
    // Leads to the career screen.
    void EnterState() override;

protected:
    using TutorialBaseState::TutorialBaseState;

    // Lifts both rows, of which only that one can be tapped.
    void AskToClaim(int row, std::string text, Action onClaimed);
    static std::vector<Handle<Widget>> Rows();
    static void SetRowsInteractable(bool first, bool second);
};

class TutorialMissionsFirstState : public CareerLesson {
public:
    explicit TutorialMissionsFirstState(TutorialFSM& tutorial) : CareerLesson(tutorial) {}

private:
    void Perform(int action) override;
};

class TutorialMissionsSecondState : public CareerLesson {
public:
    explicit TutorialMissionsSecondState(TutorialFSM& tutorial) : CareerLesson(tutorial) {}

private:
    void Perform(int action) override;
};

}  // namespace torvane
