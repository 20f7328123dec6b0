#include "career/tutorial/tutorial_auctions_state.h"

#include "career/tutorial/tutorial_fsm.h"
#include "platform/kit/solid_button.h"
#include "trading/market/auctions_manager.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Whence the hand comes up to the second offer's price button.
constexpr Vec2 kApproach{24, 36};

// From the middle of an offer's card to the lower right of its price button, where the hand points up at it with its
// palm off the card's figures. The button moves with the card's width, which the window's shape sets.
Vec2 ToBuyButton(Widget& offer) {
    const auto* price = offer.FindFirst<SolidButton>();
    if (!price) return {0, 0};
    const Rect button = price->CanvasRect();
    return button.Center() + button.Size() * Vec2(0.3f, 0.3f) - offer.CanvasCenter();
}

}  // namespace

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
    co_await TakeBarButton(*stage.barteringButton, true, "goSell");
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
    HandForTutorial& hand = tutorial.CreateHand(offer);
    hand.SetPosition(ToBuyButton(offer));
    hand.SetRotation(45);
    Bubble().Show(Prompt("buyTruck", {offer}));
}

void TutorialAuctionsState::AskForSecondTruck(Widget& secondOffer) {
    Widget& firstOffer = *TutorialStage::MarketOfferEntry(0);
    HandForTutorial& hand = tutorial.CreateHand(secondOffer);
    hand.SetRotation(45);
    // Comes up to the second offer's button from below, so that its palm never lies on either card's prices.
    const Vec2 atButton = ToBuyButton(secondOffer);
    hand.SetMultiPosAnim({atButton + kApproach, atButton}, 1.8f);
    Bubble().Show(Prompt("oneMore", {firstOffer, secondOffer}));
}

void TutorialAuctionsState::AskToBid() {
    Speech speech = Prompt("bid", {stage.auctionsBidComponent});
    speech.highlightedObjectClickCallback = [this] { tutorial.DestroyHand(); };
    Bubble().Show(std::move(speech));
    HandForTutorial& hand = tutorial.CreateHand(*stage.bidButton);
    hand.SetPosition({160, 30});
    hand.SetRotation(45);
    hand.ShowTapAnimation();
}

}  // namespace torvane
