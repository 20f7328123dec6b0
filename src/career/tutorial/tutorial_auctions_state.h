// The market lesson: the player wins two trucks in the bidding game.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class TutorialAuctionsState : public TutorialBaseState {
public:
    explicit TutorialAuctionsState(TutorialFSM& tutorial)
        : TutorialBaseState(tutorial, "market", {"buyTruck", "bid", "oneMore", "goSell"}) {}

private:
    Routine Play() override;
    // The offer's buy button, and then the bid panel, each reported by the market.
    Routine BuyAtAuction(int index);
    // Takes away the last bubble and hand.
    void ClearUp();
    void AskToBuy(Widget& offer);
    void AskForSecondTruck(Widget& secondOffer);
    void AskToBid();
};

}  // namespace torvane
