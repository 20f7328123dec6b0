// The two lessons in the selling window: three scripted clients, and later two sales to ordinary ones.
#pragma once

#include "career/tutorial/tutorial_base_state.h"

namespace torvane {

class SellingLesson : public TutorialBaseState {
protected:
    using TutorialBaseState::TutorialBaseState;

    // Takes away every way out of the negotiation.
    void LockSellingWindow() const;
    // Points at the client's first car, and waits until the player has picked it.
    Routine PickCar(std::string step);
    void SetSliderUsable(bool usable) const { stage.sliderRow->SetInteractable(usable); }
    // Input is off while the spinner gives the client's answer.
    static Routine AfterSpinner() { return Paused(TutorialStage::SpinnerSeconds()); }
    // The hand sweeps along the slider until the player moves it.
    void ShowHandMovingSlider(const std::string& step);
    void StopListeningToSlider() { sliderListeners.CancelAll(); }
    void OnSliderChanged(Action action);

private:
    Owner sliderListeners;
};

class TutorialBarteringState : public SellingLesson {
public:
    explicit TutorialBarteringState(TutorialFSM& tutorial)
        : SellingLesson(tutorial, "firstSelling",
                        {"firstCar", "useSlider", "placeOffer", "nextCar", "risky", "tryLower", "safe", "lastCar",
                         "onYourOwn", "stillTooHigh", "soldLast"}) {}

private:
    enum class Price { Raise, Lower };

    Routine Play() override;
    Routine NextClient(std::string step);
    // Marks the price of that chance on the slider; the player answers by reaching it. The hand is the step's.
    void GuideSliderTo(const std::string& step, float chance, Price direction);
    // Has the player place an offer whose outcome is fixed, and waits for it.
    Routine GuideOffer(std::string step, bool succeeds, int labelPulses = 0);
    // Lets the player set the price alone; the offer is reported by the slider.
    void LetPlayerOffer(const std::string& step);
    // What the lesson does after any of the player's own offers.
    void AfterOwnOffer();
};

class TutorialBarteringSecondState : public SellingLesson {
public:
    explicit TutorialBarteringSecondState(TutorialFSM& tutorial)
        : SellingLesson(tutorial, "secondSelling", {"clientWaiting", "failed", "advertise", "freeGem", "sold"}) {}

private:
    Routine Play() override;
    // Until the client buys or leaves.
    Routine Negotiate();
    Routine TeachAdvertising();
};

}  // namespace torvane
