// The market lesson: the player wins two trucks in the bidding game.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class TutorialAuctionsState : public TutorialBaseState {
public:
    using TutorialBaseState::TutorialBaseState;

    void EnterState() override;

private:
    void Perform(int action) override;
    void AskForSecondTruck(Widget& secondOffer);
    void AskToBid();
};

}  // namespace torvane
