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

// The bubble that sends the player on to sell.
constexpr int kLastAction = 5;

}  // namespace

void TutorialAuctionsState::EnterState() {
    tutorial.DestroyHand();
    tutorial.SetNavigationEnabled(false);
    stage.auctionsBackButton->SetActive(false);
    // A new market would take away the offer that the lesson is about.
    AuctionsManager::Instance().CountdownSuspended = true;
    UIManager::Instance().SetView(UIManager::View::Auctions, "Automatic");
    EnableInput(false);
    Later(1.5f, Next());
    tutorial.LogTutorialStep();
}

void TutorialAuctionsState::Perform(int action) {
    // A third offer or purchase reached by stray taps moves the count on, but must not take away the bubble and the
    // hand that lead on to the selling lesson.
    if (action > kLastAction) return;
    tutorial.DestroyHand();
    CloseBubble();
    switch (action) {
        case 0:
            return WhenThere(
                [] { return TutorialStage::MarketOfferEntry(0); },
                [this](Widget& offer) {
                    HandForTutorial& hand = tutorial.CreateHand(offer);
                    hand.SetPosition(ToBuyButton(offer));
                    hand.SetRotation(45);
                    Bubble().Show(Prompt(
                        "That <color=#04AE00><b>truck</b></color> looks good. <color=#04AE00><b>Buy it!</b></color>",
                        Position::Middle, {offer}));
                });
        case 1:
        case 4:
            return AfterPause(1, [this] { AskToBid(); });
        case 3:
            EnableInput(false);
            return Later(0.5f, [this] {
                WhenThere([] { return TutorialStage::MarketOfferEntry(1); },
                          [this](Widget& offer) { AskForSecondTruck(offer); });
            });
        case 5:
            return AfterPause(1, [this] {
                PointAtBarButton(*stage.barteringButton, true);
                Speech speech =
                    Prompt("That's it! Let's sell those cars!", Position::BottomMiddle, {stage.barteringButton});
                speech.highlightedObjectClickCallback = [this] {
                    tutorial.DestroyHand();
                    tutorial.TransitionToState(TutorialFSM::Lesson::BarteringSecond);
                };
                Bubble().Show(std::move(speech));
            });
        default:
            return;
    }
}

void TutorialAuctionsState::AskForSecondTruck(Widget& secondOffer) {
    Widget& firstOffer = *TutorialStage::MarketOfferEntry(0);
    HandForTutorial& hand = tutorial.CreateHand(secondOffer);
    hand.SetRotation(45);
    // Comes up to the second offer's button from below, so that its palm never lies on either card's prices.
    const Vec2 atButton = ToBuyButton(secondOffer);
    hand.SetMultiPosAnim({atButton + kApproach, atButton}, 1.8f);
    Bubble().Show(Prompt("Nice deal! Now, <color=#04AE00><b>buy one more truck</b></color>!", Position::Bottom,
                         {firstOffer, secondOffer}));
}

void TutorialAuctionsState::AskToBid() {
    Speech speech = Prompt(
        "To start the auction tap the <color=#04AE00><b>NEGOTIATE</b></color> button, then <color=#04AE00><b>TAP "
        "rapidly</b></color> to lower the price.",
        Position::Top, {stage.auctionsBidComponent});
    speech.highlightedObjectClickCallback = [this] { tutorial.DestroyHand(); };
    Bubble().Show(std::move(speech));
    HandForTutorial& hand = tutorial.CreateHand(*stage.bidButton);
    hand.SetPosition({160, 30});
    hand.SetRotation(45);
    hand.ShowTapAnimation();
}

}  // namespace torvane
