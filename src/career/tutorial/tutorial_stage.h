// The parts of other screens that the lessons lift, point at and switch off, gathered in one place so that the lessons
// need not know how those screens are built. TutorialFSM owns it.
#pragma once

#include "platform/kit/slider.h"
#include "platform/widgets/button.h"

namespace torvane {

struct TutorialStage {
    // Every window of the main scene must exist.
    static TutorialStage Find();

    // Null while the list has no such entry.
    static Widget* ClientCarEntry();
    static Widget* MarketOfferEntry(int index);
    static void BackToCarList();
    static void ShowClientCountdown(int seconds);
    static float SpinnerSeconds();

    // From 0 to 1.
    static float SellChance();
    static float SellChanceAt(int price);
    static void ShowSellChance(float percent);
    void SetPlaceOfferButtonInteractable(bool interactable) const;

    Button *careerButton, *barteringButton, *mapButton, *carMarketButton, *garageButton;

    Slider* barteringSlider;
    Button* placeOfferButton;
    // The slider with its step buttons.
    Widget* sliderRow;
    Widget *offerCard, *sellChanceLabel;
    Widget *barteringChangeCar, *barteringRejectButton, *sellChanceInfoButton, *advertisingButton;
    Widget *barteringSpeedUpClientPanel, *barteringSpeedUpClientButton, *rewardedButton, *cashSpeedUpButton;

    Widget *auctionsBidComponent, *auctionsBackButton;
    Button* bidButton;
};

}  // namespace torvane
