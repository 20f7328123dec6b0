// Three short lessons that the first play does not lead to at present. Enter one with TutorialFSM::TransitionToState.
#pragma once

#include "career/tutorial/tutorial_entry_state.h"

namespace torvane {

// Shows where the garage is, and goes on to the first selling lesson.
class TutorialGarageState : public TutorialBaseState {
public:
    explicit TutorialGarageState(TutorialFSM& tutorial)
        : TutorialBaseState(tutorial, "garage", {"whereCarsWait", "clientCame"}) {}

private:
    Routine Play() override;
};

// The mayor's welcome alone, with the starting gifts, and on to the garage lesson.
class TutorialMapState : public TutorialEntryState {
public:
    using TutorialEntryState::TutorialEntryState;

private:
    Routine Play() override;
};

// A last word on the career, which ends the tutorial.
class TutorialMissionsThirdState : public TutorialBaseState {
public:
    explicit TutorialMissionsThirdState(TutorialFSM& tutorial)
        : TutorialBaseState(tutorial, "lastWord", {"careerShowsTheWay"}) {}

private:
    Routine Play() override;
};

}  // namespace torvane
