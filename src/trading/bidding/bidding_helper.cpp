/*
 * Counts a second of game time from the latest tap and then shows the hand; Enable and each tap
 * while enabled start the count again, and Disable ends it.
 */
#include "trading/bidding/bidding_helper.h"

#include "ui/guide/hand_for_tutorial.h"

namespace torvane {

void BiddingHelper::Enable() {
    enabled = true;
    WaitForPause();
}

void BiddingHelper::Disable() {
    enabled = false;
    pause.Kill();
    for (HandForTutorial* hand : bidComponent.FindAll<HandForTutorial>()) hand->Destroy();
}

void BiddingHelper::OnPlayerTap() {
    for (HandForTutorial* hand : bidComponent.FindAll<HandForTutorial>()) hand->SetActive(false);
    if (enabled) WaitForPause();
}

void BiddingHelper::WaitForPause() {
    // Drops the earlier count, so that the second is measured from the latest tap.
    pause.Kill();
    pause = bidComponent.AfterGameSeconds(1, [this] { ShowHand(); });
}

void BiddingHelper::ShowHand() {
    // The tutorial may have put its own hand there already.
    auto* hand = bidComponent.FindFirst<HandForTutorial>();
    if (!hand) {
        hand = &bidComponent.Add<HandForTutorial>();
        hand->SetPosition({60, 40});
    }
    hand->SetActive(true);
    hand->ShowTapAnimation();
}

}  // namespace torvane
