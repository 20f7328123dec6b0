// Three short lessons that the first play does not lead to at present. Enter one with TutorialFSM::TransitionToState.
#pragma once

#include "career/tutorial/tutorial_entry_state.h"

namespace torvane {

// Shows where the garage is, and goes on to the first selling lesson.
class TutorialGarageState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;

    void EnterState() override;

private:
    void Perform(int action) override;
};

// The mayor's welcome alone, with the starting gifts, and on to the garage lesson.
class TutorialMapState : public TutorialEntryState {
public:
    using TutorialEntryState::TutorialEntryState;

    void EnterState() override { PerformNextAction(); }

private:
    void Perform(int action) override;
};

// A last word on the career, which ends the tutorial.
class TutorialMissionsThirdState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;

    void EnterState() override;

private:
    void Perform(int action) override;
};

}  // namespace torvane
