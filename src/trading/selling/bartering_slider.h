// Runs the offer card: the price, the live sell chance, and the placing of an offer, whose outcome is rolled at once
// and carried out when the spinner has shown it. The selling window owns it.
#pragma once

#include "core/profile/client_data.h"
#include "trading/clients/client_component.h"
#include "trading/selling/bartering_layout.h"

namespace torvane {

class BarteringSlider : public Component {
public:
    BarteringSlider(const OfferLayout& layout, SpinnerPanel& spinner) : layout(layout), spinner(spinner) {}

    void SetParameters(ClientPtr client, CarPtr car);
    void UpdateState(bool updateSellChance);
    // A share: 0.1 is 10%.
    void DecreasePriceByPercent(float percentage);
    // The price cannot be raised above what it is now.
    void SetLastPrice();
    void Disable();
    // Carries out the offer that is waiting for its answer, if there is one.
    void SpeedUpClientDecision();

    bool IsOfferPending() const { return pendingOffer.has_value(); }
    // Both from 0 to 1, for the client and the car of this negotiation.
    float SellProbability() const { return sellProbability; }
    float ChanceAt(int offeredPrice) const;

    Event<int> OfferPriceChanged;
    // The price, whether it was the first offer, and whether the car was a perfect match.
    Event<int, bool, bool> offerAccepted;
    Event<ClientComponent::Reason> offerRefused;

private:
    struct Offer {
        int price;
        float chance;
        bool isSuccess;
    };

    void Awake() override;
    void Update() override;

    void UpdateSliderValue();
    void ShowPrice();
    void BindStepButton(Button& button, int direction);
    void StepPrice(int direction);
    void PlaceOfferButton();
    void OnAccepted(const Offer& offer);
    void OnRefused(const Offer& offer);
    int Price() const;

    OfferLayout layout;
    SpinnerPanel& spinner;
    ClientPtr currentClient;
    CarPtr carData;
    float lastPrice = 0;
    float sellProbability = 0;
    // False until the first negotiation has set the slider up; until then moving it makes no sound.
    bool sliderSet = false;
    double lastSoundPlayTime = 0;

    // 1 or -1 while a step button is held.
    int heldDirection = 0;
    float holdTime = 0;
    double cooldownTime = 0;

    std::optional<Offer> pendingOffer;
    Owner decision;
    Tween bubbleTween, buttonEnabling;
};

}  // namespace torvane
