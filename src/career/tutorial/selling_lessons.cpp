#include "career/tutorial/selling_lessons.h"

#include "career/tutorial/tutorial_dialog_layout.h"
#include "career/tutorial/tutorial_fsm.h"
#include "career/tutorial/tutorial_slider_dot.h"
#include "core/inventory/inventory_manager.h"
#include "platform/widgets/canvas.h"
#include "trading/clients/bartering_manager.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/rewards/reward_helper.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr float kSafeChance = 0.8f, kRiskyChance = 0.3f;
BarteringManager& Clients() {
    return BarteringManager::Instance();
}

void FillClientForFirstCar() {
    Clients().FillInitialClient(*InventoryManager::Profile().cars.at(0));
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

Routine SellingLesson::PickCar(std::string step) {
    EnableInput(false);
    co_await RealSeconds(1);
    Widget* entry = nullptr;
    co_await Appears(TutorialStage::ClientCarEntry, entry);
    Speech speech = Prompt(step, {entry});
    speech.targetTransform = entry;
    // The step's pointer position tunes the spot, just inside the card, where a tap under the fingertip reaches it.
    speech.customPointerPosition += UnderCarPicture(*entry);
    speech.highlightedObjectClickCallback = Next();
    Bubble().Show(std::move(speech));
    entry->PunchScale(0.1f, 0.3f);
    co_await Answered();
}

void SellingLesson::OnSliderChanged(Action action) {
    stage.barteringSlider->changed.Subscribe(
        sliderListeners, tutorial.whileRunning.Guard([action = std::move(action)](float /*price*/) { action(); }));
}

void SellingLesson::ShowHandMovingSlider(const std::string& step) {
    const float reach = SliderSweep(*stage.barteringSlider);
    const Step::Hand& placing = HandOf(step);
    // The palm trails to the right, so the sweep starts short of the plus button by the step's approach.
    HandForTutorial& hand = PlaceHand(*stage.barteringSlider, step, Vec2(reach, 0) + placing.approach);
    hand.TweenPosition(Vec2(-reach, 0) + placing.offset, 1.3f)
        .Eased(Ease::InOutSine)
        .Delayed(0.3f)
        .Loops(kForever, LoopType::Yoyo);
    OnSliderChanged([this] { tutorial.DestroyHand(); });
}

Routine TutorialBarteringState::Play() {
    FillClientForFirstCar();
    LockSellingWindow();
    tutorial.LogTutorialStep();
    co_await PickCar("firstCar");

    stage.barteringSlider->SetNormalizedValue(0.1f);
    GuideSliderTo("useSlider", kSafeChance, Price::Raise);
    Bubble().Show(Prompt("useSlider", {stage.offerCard}));
    // A moment to read the bubble before the slider takes touches.
    BlockInput(1);
    co_await Answered();
    co_await GuideOffer("placeOffer", true);

    co_await NextClient("nextCar");
    stage.barteringSlider->SetNormalizedValue(0.1f);
    GuideSliderTo("nextCar", kRiskyChance, Price::Raise);
    co_await Answered();
    co_await GuideOffer("risky", false, kForever);

    co_await Paused(0.1f);
    Bubble().Show(Prompt("tryLower", {stage.offerCard}));
    GuideSliderTo("tryLower", kSafeChance, Price::Lower);
    co_await Answered();
    co_await GuideOffer("safe", true, 2);

    // The last car on the player's own, with two tries to get the price right before the lesson guides it again.
    co_await NextClient("lastCar");
    co_await Paused(1.3f);
    tutorial.placeOfferButtonPerformsNextStep = true;
    ShowHandMovingSlider("onYourOwn");
    LetPlayerOffer("onYourOwn");
    co_await Acted();
    AfterOwnOffer();
    if (!tutorial.wasBarteringSuccess) {
        co_await AfterSpinner();
        LetPlayerOffer("tryLower");
        co_await Acted();
        AfterOwnOffer();
    }
    if (!tutorial.wasBarteringSuccess) {
        co_await AfterSpinner();
        Bubble().Show(Prompt("stillTooHigh", {stage.offerCard}));
        GuideSliderTo("stillTooHigh", kSafeChance, Price::Lower);
        co_await Answered();
        co_await GuideOffer("safe", true);
    }

    tutorial.DestroyHand();
    CloseBubble();
    co_await AfterSpinner();
    // The sale's result stays behind the praise, and the list comes back with the bubble's button.
    Speech praise = Line("soldLast");
    praise.closePopupCallback = Answer();
    Bubble().Show(std::move(praise));
    co_await Answered();
    TutorialStage::BackToCarList();
    SetSliderUsable(true);
    tutorial.TransitionToState(TutorialFSM::Lesson::MissionsFirst);
}

Routine TutorialBarteringState::NextClient(std::string step) {
    EnableInput(false);
    co_await RealSeconds(1);
    FillClientForFirstCar();
    TutorialStage::BackToCarList();
    co_await PickCar(step);
}

void TutorialBarteringState::AfterOwnOffer() {
    StopListeningToSlider();
    tutorial.DestroyHand();
    CloseBubble();
}

void TutorialBarteringState::GuideSliderTo(const std::string& step, float chance, Price direction) {
    Slider& slider = *stage.barteringSlider;
    stage.SetPlaceOfferButtonInteractable(false);
    SetSliderUsable(true);
    auto& dot = slider.Track().Add<TutorialSliderDot>(slider, chance, TutorialStage::SellChanceAt);
    const Step::Hand& placing = HandOf(step);
    HandForTutorial& hand = PlaceHand(slider.Track(), step);
    // The palm trails behind the fingertip, so that it never hides the dot that it moves to.
    const bool towardsRight = dot.CanvasCenter().x > slider.Knob().CanvasCenter().x;
    hand.SetScale({towardsRight ? -1 : 1, 1});
    hand.SetRotation(towardsRight ? -placing.rotation : placing.rotation);
    hand.SetCanvasCenter(slider.Knob().CanvasCenter() + placing.offset);
    hand.TweenPosition(hand.PositionFor(dot.CanvasCenter() + placing.offset), 1).Loops(kForever);

    OnSliderChanged([=, this, &slider, &dot, reached = Next()] {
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
        reached();
        Later(0.12f, [chance] { TutorialStage::ShowSellChance(chance * 100); });
    });
}

Routine TutorialBarteringState::GuideOffer(std::string step, bool succeeds, int labelPulses) {
    SetSliderUsable(false);
    Clients().hardcodedOutcome = succeeds;
    co_await RealSeconds(0.1);
    Speech speech = Prompt(step, {stage.offerCard, stage.placeOfferButton});
    // In free play the press itself moves the lesson on, as the slider reports it.
    const bool isReported = tutorial.placeOfferButtonPerformsNextStep;
    if (!isReported) {
        speech.highlightedObjectClickCallback = [this, answered = Next()] {
            stage.sellChanceLabel->KillTweens();
            tutorial.DestroyHand();
            tutorial.whileRunning.StartRoutine([answered]() -> Routine {
                co_await AfterSpinner();
                answered();
            });
        };
    }
    Bubble().Show(std::move(speech));
    if (labelPulses != 0) stage.sellChanceLabel->PunchScale(0.2f, 0.5f, 3).Loops(labelPulses);
    co_await Until([] { return !GetCanvas().IsPointerDown(); });
    PlaceHand(*stage.placeOfferButton, step, ButtonEnd(*stage.placeOfferButton));
    stage.SetPlaceOfferButtonInteractable(true);
    if (isReported) {
        co_await Acted();
    } else {
        co_await Answered();
    }
}

void TutorialBarteringState::LetPlayerOffer(const std::string& step) {
    Clients().hardcodedOutcome.reset();
    stage.SetPlaceOfferButtonInteractable(true);
    SetSliderUsable(true);
    Bubble().Show(Prompt(step, {stage.offerCard}));
    OnSliderChanged([this] {
        StopListeningToSlider();
        CloseBubble();
    });
}

Routine TutorialBarteringSecondState::Play() {
    tutorial.placeOfferButtonPerformsNextStep = true;
    Clients().hardcodedOutcome.reset();
    LockSellingWindow();
    int clientsServed = 0;
    // Since the last sale.
    int clientsRejected = 0;
    bool isNewClient = true;
    while (true) {
        if (isNewClient) {
            Clients().FillClient();
            TutorialStage::BackToCarList();
            tutorial.LogTutorialStep();
        }
        co_await PickCar("clientWaiting");
        // With a campaign running the next client comes at once, and the hand waits on the slider for the player's
        // pick. Input stays off until the spinner has shown the refusal, or the new client would get the old one's.
        bool isLostInCampaign = false;
        do {
            co_await Negotiate();
            if (tutorial.wasBarteringSuccess) break;
            ++clientsRejected;
            isLostInCampaign = IsCampaignActive();
            if (isLostInCampaign) {
                co_await AfterSpinner();
                Clients().FillClient();
            }
        } while (isLostInCampaign);

        co_await AfterSpinner();
        if (tutorial.wasBarteringSuccess) {
            ++clientsServed;
            Speech praise = Line("sold");
            praise.closePopupCallback = Answer();
            Bubble().Show(std::move(praise));
            co_await Answered();
            if (clientsServed > 1) {
                TutorialStage::BackToCarList();
                tutorial.TransitionToState(TutorialFSM::Lesson::MissionsSecond);
                co_return;
            }
            clientsRejected = 0;
            isNewClient = true;
            continue;
        }

        Speech failed = Line("failed");
        failed.closePopupCallback = Answer();
        Bubble().Show(std::move(failed));
        co_await Answered();
        TutorialStage::BackToCarList();
        const bool teachesAdvertising = clientsRejected > 2 && !IsCampaignActive();
        Clients().ResetClient(teachesAdvertising ? 0 : 10, false, true);
        TutorialStage::ShowClientCountdown(teachesAdvertising ? 15 : 5);
        co_await Paused(teachesAdvertising ? 2 : 5.5f);
        tutorial.LogTutorialStep();
        if (teachesAdvertising) co_await TeachAdvertising();
        isNewClient = false;
    }
}

Routine TutorialBarteringSecondState::Negotiate() {
    co_await Paused(0.1f);
    ShowHandMovingSlider("clientWaiting");
    // A refusal with tries left waits for the next offer.
    do {
        co_await Acted();
        StopListeningToSlider();
        tutorial.DestroyHand();
    } while (!tutorial.wasBarteringSuccess && !tutorial.hasClientRejected);
}

Routine TutorialBarteringSecondState::TeachAdvertising() {
    Speech advertise = Said("advertise");
    advertise.objectsToHighlight = {stage.barteringSpeedUpClientPanel};
    // It is only being shown; the next bubble hands it over.
    stage.barteringSpeedUpClientButton->SetInteractable(false);
    stage.rewardedButton->SetInteractable(false);
    stage.cashSpeedUpButton->SetInteractable(false);
    Time().SetScale(0);
    Bubble().Show(std::move(advertise));
    co_await Answered();

    // The button itself calls the next client for the gem and starts a campaign.
    Widget& button = *stage.barteringSpeedUpClientButton;
    button.SetInteractable(true);
    Time().SetScale(0);
    Speech gem = Prompt("freeGem", {stage.barteringSpeedUpClientPanel, button});
    gem.highlightedObjectClickCallback = Next();
    Bubble().Show(std::move(gem));
    RewardHelper::ShowPremiumCurrency(1, *Bubble().FindFirst<CharacterPortrait>());
    Wallet::Instance().AddPremiumCurrency(1, true);
    PlaceHand(button, "freeGem");
    co_await Answered();
    tutorial.DestroyHand();
}

}  // namespace torvane
