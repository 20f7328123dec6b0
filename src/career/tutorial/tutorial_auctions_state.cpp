#include "career/tutorial/tutorial_auctions_state.h"

#include "career/tutorial/tutorial_dialog_layout.h"
#include "career/tutorial/tutorial_fsm.h"
#include "trading/market/auctions_manager.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
Routine TutorialAuctionsState::Play() {
    tutorial.DestroyHand();
    tutorial.SetNavigationEnabled(false);
    stage.auctionsBackButton->SetActive(false);
    // A new market would take away the offer that the lesson is about.
    AuctionsManager::Instance().CountdownSuspended = true;
    UIManager::Instance().SetView(UIManager::View::Auctions, "Automatic");
    EnableInput(false);
    Later(1.5f, Next());
    tutorial.LogTutorialStep();
    co_await Answered();

    // Each purchase, and the first bid on each, is reported by the market.
    ClearUp();
    co_await BuyAtAuction(0);
    ClearUp();
    co_await Acted();

    ClearUp();
    EnableInput(false);
    co_await RealSeconds(0.5);
    // The bid button no longer reports a bid: the purchase ends this round.
    co_await BuyAtAuction(1);

    // Offers and purchases reached by stray taps from here on must not take away the bubble and the hand that lead on
    // to the selling lesson.
    ClearUp();
    co_await Paused(1);
    co_await TakeBarButton(*stage.barteringButton, "goSell");
    tutorial.DestroyHand();
    tutorial.TransitionToState(TutorialFSM::Lesson::BarteringSecond);
}

Routine TutorialAuctionsState::BuyAtAuction(int index) {
    Widget* offer = nullptr;
    co_await Appears([index] { return TutorialStage::MarketOfferEntry(index); }, offer);
    index == 0 ? AskToBuy(*offer) : AskForSecondTruck(*offer);
    co_await Acted();
    ClearUp();
    co_await Paused(1);
    AskToBid();
    co_await Acted();
}

void TutorialAuctionsState::ClearUp() {
    tutorial.DestroyHand();
    CloseBubble();
}

void TutorialAuctionsState::AskToBuy(Widget& offer) {
    PlaceHand(offer, "buyTruck", ToBuyButton(offer));
    Bubble().Show(Prompt("buyTruck", {offer}));
}

void TutorialAuctionsState::AskForSecondTruck(Widget& secondOffer) {
    Widget& firstOffer = *TutorialStage::MarketOfferEntry(0);
    HandForTutorial& hand = PlaceHand(secondOffer, "oneMore");
    // Comes up to the second offer's button from below, so that its palm never lies on either card's prices.
    const Vec2 atButton = ToBuyButton(secondOffer);
    hand.SetMultiPosAnim({atButton + HandOf("oneMore").approach, atButton}, 1.8f);
    Bubble().Show(Prompt("oneMore", {firstOffer, secondOffer}));
}

void TutorialAuctionsState::AskToBid() {
    Speech speech = Prompt("bid", {stage.auctionsBidComponent});
    speech.highlightedObjectClickCallback = [this] { tutorial.DestroyHand(); };
    Bubble().Show(std::move(speech));
    PlaceHand(*stage.bidButton, "bid");
}

}  // namespace torvane
