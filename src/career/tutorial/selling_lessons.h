// The two lessons in the selling window: three scripted clients, and later two sales to ordinary ones.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class SellingLesson : public TutorialBaseState {
protected:
    using TutorialBaseState::TutorialBaseState;

    // Takes away every way out of the negotiation.
    void LockSellingWindow() const;
    // Points at the client's first car; tapping it starts the next action.
    void AskToPickCar(std::string text);
    void SetSliderUsable(bool usable) const { stage.sliderRow->SetInteractable(usable); }
    void AfterSpinner(Action action) const { AfterPause(TutorialStage::SpinnerSeconds(), std::move(action)); }
    // The hand sweeps along the slider until the player moves it.
    void ShowHandMovingSlider();
    void StopListeningToSlider() { sliderListeners.CancelAll(); }
    void OnSliderChanged(Action action);

private:
    Owner sliderListeners;
};

class TutorialBarteringState : public SellingLesson {
public:
    explicit TutorialBarteringState(TutorialFSM& tutorial) : SellingLesson(tutorial) {}

    void EnterState() override;

private:
    enum class Price { Raise, Lower };

    void Perform(int action) override;
    void BringNextClient(std::string text);
    // Marks the price of that chance on the slider, and starts the next action when the player has reached it.
    void GuideSliderTo(float chance, Price direction);
    // Has the player place an offer whose outcome is fixed.
    void GuideOffer(std::string text, bool succeeds, int labelPulses = 0);
    void LetPlayerOffer(std::string text);
};

class TutorialBarteringSecondState : public SellingLesson {
public:
    explicit TutorialBarteringSecondState(TutorialFSM& tutorial) : SellingLesson(tutorial) {}

    void EnterState() override;

private:
    void Perform(int action) override;
    void OnOfferPlaced();
    void OnClientLost();
    void OfferFreeGem();
    void OnCarSold();
    void StartWithNewClient();

    // Since the last sale.
    int clientsRejected = 0;
    int clientsServed = 0;
};

}  // namespace torvane
