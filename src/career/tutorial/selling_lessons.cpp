#include "career/tutorial/selling_lessons.h"

#include "career/tutorial/tutorial_fsm.h"
#include "career/tutorial/tutorial_slider_dot.h"
#include "core/inventory/inventory_manager.h"
#include "platform/widgets/canvas.h"
#include "trading/clients/bartering_manager.h"
#include "trading/selling/bartering_car_card.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/rewards/reward_helper.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr float kSafeChance = 0.8f, kRiskyChance = 0.3f;
// On the slider the hand points up along the track from low on its right, with its palm clear of the place-offer button
// below; the palm spans about this much of the track.
constexpr float kHandFromBelow = 25;
constexpr float kPalmAlongTrack = 160;
// From the right-hand end of the place-offer button, clear of its caption.
constexpr float kFingertipInOfferButton = 60;
// The action of both lessons that follows their last sale.
constexpr int kSoldAction = 13;

constexpr const char* kTryLower =
    "It didn't work... Try <color=#04AE00><b>lowering the price</b></color> to <color=#04AE00><b>increase sell "
    "chance</b></color>.";

std::string ChanceLine(int percent) {
    return fmt::format(
        "Your <color=#04AE00><b>sell-chance</b></color> is <color=#04AE00><b>{}%</b></color>. Let's try!", percent);
}

BarteringManager& Clients() {
    return BarteringManager::Instance();
}

void FillClientForFirstCar() {
    Clients().FillInitialClient(*InventoryManager::Profile().cars.at(0));
}

// The fingertip just inside the lower edge of a car card, under its picture: the hand then points up from below the
// card, and a tap where the fingertip is reaches the card.
Vec2 UnderCarPicture(Widget& entry) {
    constexpr float kInside = 16;
    const auto* card = entry.FindFirst<BarteringLargeCarPanel>();
    const Widget* picture = card ? card->layout.picture : nullptr;
    const float across = picture ? picture->CanvasCenter().x - entry.CanvasCenter().x : 0;
    return {across, entry.GetSize().y / 2 - kInside};
}

bool IsCampaignActive() {
    return InventoryManager::Profile().campaignData.isActive;
}

}  // namespace

void SellingLesson::LockSellingWindow() const {
    stage.barteringChangeCar->SetActive(false);
    stage.barteringRejectButton->SetActive(false);
    stage.sellChanceInfoButton->SetInteractable(false);
    stage.advertisingButton->SetInteractable(false);
    tutorial.SetNavigationEnabled(false);
    UIManager::Instance().SetView(UIManager::View::Bartering, "Automatic");
    Bubble().EnableHole(false);
}

void SellingLesson::AskToPickCar(std::string text) {
    EnableInput(false);
    Later(1, [this, text = std::move(text)] {
        WhenThere(TutorialStage::ClientCarEntry, [this, text](Widget& entry) {
            Speech speech = Prompt(text, Position::Bottom, {entry});
            speech.targetTransform = entry;
            speech.customPointerPosition = UnderCarPicture(entry);
            speech.highlightedObjectClickCallback = Next();
            Bubble().Show(std::move(speech));
            entry.PunchScale(0.1f, 0.3f);
        });
    });
}

void SellingLesson::OnSliderChanged(Action action) {
    stage.barteringSlider->changed.Subscribe(
        sliderListeners, tutorial.whileRunning.Guard([action = std::move(action)](float /*price*/) { action(); }));
}

void SellingLesson::ShowHandMovingSlider() {
    HandForTutorial& hand = tutorial.CreateHand(*stage.barteringSlider);
    const float reach = stage.barteringSlider->Track().GetSize().x * 0.45f;
    hand.DoNotAnimate();
    hand.SetRotation(kHandFromBelow);
    // The palm trails to the right, so the sweep stops short of the plus button.
    hand.SetPosition({reach - kPalmAlongTrack, 24});
    hand.TweenPosition({-reach, 24}, 1.3f).Eased(Ease::InOutSine).Delayed(0.3f).Loops(kForever, LoopType::Yoyo);
    OnSliderChanged([this] { tutorial.DestroyHand(); });
}

void TutorialBarteringState::EnterState() {
    FillClientForFirstCar();
    LockSellingWindow();
    PerformNextAction();
}

void TutorialBarteringState::Perform(int action) {
    switch (action) {
        case 0:
            return AskToPickCar("Let's <color=#04AE00><b>sell</b></color> the first car!");
        case 1:
            stage.barteringSlider->SetNormalizedValue(0.1f);
            GuideSliderTo(kSafeChance, Price::Raise);
            Bubble().Show(
                Prompt("Use <color=#04AE00><b>slider</b></color> to <color=#04AE00><b>set</b></color> your "
                       "<color=#04AE00><b>offer</b></color>!",
                       Position::MiddleHigher, {stage.offerCard}));
            // A moment to read the bubble before the slider takes touches.
            return BlockInput(1);
        case 2:
            return GuideOffer("<color=#04AE00><b>Place</b></color> your offer.", true);
        case 3:
            return BringNextClient("<color=#04AE00><b>Good job!</b></color> Sell next car!");
        case 4:
            stage.barteringSlider->SetNormalizedValue(0.1f);
            return GuideSliderTo(kRiskyChance, Price::Raise);
        case 5:
            return GuideOffer(ChanceLine(30), false, kForever);
        case 6:
            return AfterPause(0.1f, [this] {
                Bubble().Show(Prompt(kTryLower, Position::MiddleHigher, {stage.offerCard}));
                GuideSliderTo(kSafeChance, Price::Lower);
            });
        case 7:
            return GuideOffer(ChanceLine(80), true, 2);
        case 8:
            return BringNextClient("<color=#04AE00><b>Good job!</b></color> Sell your last car!");
        case 9:
            return AfterPause(1.3f, [this] {
                tutorial.placeOfferButtonPerformsNextStep = true;
                ShowHandMovingSlider();
                LetPlayerOffer("It's all on you now. <color=#04AE00><b>Sell the last car!</b></color>");
            });
        case 10:
        case 11:
            StopListeningToSlider();
            tutorial.DestroyHand();
            CloseBubble();
            if (tutorial.wasBarteringSuccess) return JumpTo(kSoldAction);
            return AfterSpinner([this, action] {
                if (action == 10) return LetPlayerOffer(kTryLower);
                Bubble().Show(
                    Prompt("The price is still too high. <color=#04AE00><b>Set the price lower to increase sell "
                           "chance.</b></color>",
                           Position::MiddleHigher, {stage.offerCard}));
                GuideSliderTo(kSafeChance, Price::Lower);
            });
        case 12:
            return GuideOffer(ChanceLine(80), true);
        case kSoldAction:
            tutorial.DestroyHand();
            CloseBubble();
            // The sale's result stays behind the praise, and the list comes back with the bubble's button.
            return AfterSpinner([this] {
                Bubble().Show(Line(
                    "<color=#04AE00><b>Good job!</b></color> You sold your last car!", Position::Bottom,
                    [this] {
                        TutorialStage::BackToCarList();
                        SetSliderUsable(true);
                        tutorial.TransitionToState(TutorialFSM::Lesson::MissionsFirst);
                    },
                    "OK"));
            });
        default:
            return;
    }
}

void TutorialBarteringState::BringNextClient(std::string text) {
    EnableInput(false);
    Later(1, [this, text = std::move(text)] {
        FillClientForFirstCar();
        TutorialStage::BackToCarList();
        AskToPickCar(text);
    });
}

void TutorialBarteringState::GuideSliderTo(float chance, Price direction) {
    Slider& slider = *stage.barteringSlider;
    stage.SetPlaceOfferButtonInteractable(false);
    SetSliderUsable(true);
    auto& dot = slider.Track().Add<TutorialSliderDot>(slider, chance, TutorialStage::SellChanceAt);
    HandForTutorial& hand = tutorial.CreateHand(slider.Track());
    hand.DoNotAnimate();
    // The palm trails behind the fingertip, so that it never hides the dot that it moves to.
    const bool towardsRight = dot.CanvasCenter().x > slider.Knob().CanvasCenter().x;
    hand.SetScale({towardsRight ? -1 : 1, 1});
    hand.SetRotation(towardsRight ? -kHandFromBelow : kHandFromBelow);
    hand.SetCanvasCenter(slider.Knob().CanvasCenter() + Vec2(0, 16));
    hand.TweenPosition(hand.PositionFor(dot.CanvasCenter() + Vec2(0, 16)), 1).Loops(kForever);

    OnSliderChanged([=, this, &slider, &dot] {
        tutorial.DestroyHand();
        dot.Pulse();
        // By where the dot is, not by the chance under the handle: the dot lies on the track however the chance is
        // tuned, and a player who stops on it has done what it asks.
        if (!dot.IsReachedBy(slider, direction == Price::Raise)) return;
        StopListeningToSlider();
        EnableInput(false);
        slider.SetNormalizedValue(dot.CurrentDotNormalizedValue());
        dot.Destroy();
        CloseBubble();
        PerformNextAction();
        Later(0.12f, [chance] { TutorialStage::ShowSellChance(chance * 100); });
    });
}

void TutorialBarteringState::GuideOffer(std::string text, bool succeeds, int labelPulses) {
    SetSliderUsable(false);
    Clients().hardcodedOutcome = succeeds;
    tutorial.whileRunning.StartRoutine([=, this, text = std::move(text)]() -> Routine {
        co_await RealSeconds(0.1);
        Speech speech = Prompt(text, Position::MiddleHigher, {stage.offerCard, stage.placeOfferButton});
        // In free play the press itself moves the lesson on.
        if (!tutorial.placeOfferButtonPerformsNextStep) {
            speech.highlightedObjectClickCallback = [this] {
                stage.sellChanceLabel->KillTweens();
                tutorial.DestroyHand();
                AfterSpinner(Next());
            };
        }
        Bubble().Show(std::move(speech));
        if (labelPulses != 0) stage.sellChanceLabel->PunchScale(0.2f, 0.5f, 3).Loops(labelPulses);
        co_await Until([] { return !GetCanvas().IsPointerDown(); });
        HandForTutorial& hand = tutorial.CreateHand(*stage.placeOfferButton);
        hand.SetPosition({stage.placeOfferButton->GetSize().x / 2 - kFingertipInOfferButton, 0});
        stage.SetPlaceOfferButtonInteractable(true);
    });
}

void TutorialBarteringState::LetPlayerOffer(std::string text) {
    Clients().hardcodedOutcome.reset();
    stage.SetPlaceOfferButtonInteractable(true);
    SetSliderUsable(true);
    Bubble().Show(Prompt(std::move(text), Position::MiddleHigher, {stage.offerCard}));
    OnSliderChanged([this] {
        StopListeningToSlider();
        CloseBubble();
    });
}

void TutorialBarteringSecondState::EnterState() {
    tutorial.placeOfferButtonPerformsNextStep = true;
    Clients().hardcodedOutcome.reset();
    LockSellingWindow();
    StartWithNewClient();
}

void TutorialBarteringSecondState::StartWithNewClient() {
    Clients().FillClient();
    TutorialStage::BackToCarList();
    currentAction = 0;
    PerformNextAction();
}

void TutorialBarteringSecondState::Perform(int action) {
    switch (action) {
        case 0:
            return AskToPickCar("<color=#04AE00><b>Client's waiting!</b></color> Sell a car.");
        case 1:
            return AfterPause(0.1f, [this] { ShowHandMovingSlider(); });
        case 2:
            return OnOfferPlaced();
        case 3:
            return AfterSpinner([this] {
                Bubble().Show(
                    Line("You failed to sell a car... <color=#04AE00><b>Next client</b></color> will come in "
                         "<color=#04AE00><b>few seconds</b></color>!",
                         Position::Middle, [this] { OnClientLost(); }));
            });
        case 4: {
            Speech speech = Line(
                "You can  <color=#04AE00><b>advertise</b></color> to make new <color=#04AE00><b>clients come "
                "instantly</b></color>!",
                Position::Bottom, Next());
            speech.objectsToHighlight = {stage.barteringSpeedUpClientPanel};
            // It is only being shown; the next bubble hands it over.
            stage.barteringSpeedUpClientButton->SetInteractable(false);
            stage.rewardedButton->SetInteractable(false);
            stage.cashSpeedUpButton->SetInteractable(false);
            Time().SetScale(0);
            return Bubble().Show(std::move(speech));
        }
        case 5:
            return OfferFreeGem();
        case kSoldAction:
            return AfterSpinner(
                [this] { Bubble().Show(Line("Car sold. Solid work!", Position::Bottom, [this] { OnCarSold(); })); });
        default:
            return;
    }
}

void TutorialBarteringSecondState::OnOfferPlaced() {
    StopListeningToSlider();
    tutorial.DestroyHand();
    if (tutorial.wasBarteringSuccess) {
        ++clientsServed;
        return JumpTo(kSoldAction);
    }
    if (!tutorial.hasClientRejected) {
        currentAction = 2;
        return;
    }
    ++clientsRejected;
    if (!IsCampaignActive()) return JumpTo(3);
    // With a campaign running the next client comes at once, and the hand waits on the slider for the player's pick.
    // Input stays off until the spinner has shown the refusal, or the new client would get the old one's.
    AfterSpinner([this] {
        Clients().FillClient();
        JumpTo(1);
    });
}

void TutorialBarteringSecondState::OnClientLost() {
    TutorialStage::BackToCarList();
    const bool teachesAdvertising = clientsRejected > 2 && !IsCampaignActive();
    Clients().ResetClient(teachesAdvertising ? 0 : 10, false, true);
    TutorialStage::ShowClientCountdown(teachesAdvertising ? 15 : 5);
    currentAction = teachesAdvertising ? 4 : 0;
    AfterPause(teachesAdvertising ? 2 : 5.5f, Next());
}

void TutorialBarteringSecondState::OfferFreeGem() {
    Widget& button = *stage.barteringSpeedUpClientButton;
    button.SetInteractable(true);
    Time().SetScale(0);
    Speech speech = Prompt("Here's a free gem. <color=#04AE00><b>Activate advertising now!</b></color>",
                           Position::Bottom, {stage.barteringSpeedUpClientPanel, button});
    speech.highlightedObjectClickCallback = [this] {
        tutorial.DestroyHand();
        currentAction = 0;
        PerformNextAction();
    };
    Bubble().Show(std::move(speech));
    RewardHelper::ShowPremiumCurrency(1, *Bubble().FindFirst<CharacterPortrait>());
    InventoryManager::Instance().AddPremiumCurrency(1, true);
    tutorial.CreateHand(button).SetRotation(45);
}

void TutorialBarteringSecondState::OnCarSold() {
    if (clientsServed > 1) {
        TutorialStage::BackToCarList();
        return tutorial.TransitionToState(TutorialFSM::Lesson::MissionsSecond);
    }
    clientsRejected = 0;
    StartWithNewClient();
}

}  // namespace torvane
