// The chat in which the player haggles with the owner of the car in focus, or buys the unique car for gems.
// The map window owns it.
#pragma once

#include <optional>

#include "core/cars/car_data.h"
#include "map/haggling/haggle.h"
#include "map/haggling/negotiations_layout.h"

namespace torvane {

class MapCar;
class MapWindow;

class NegotiationsPopupV2 : public Widget {
public:
    explicit NegotiationsPopupV2(MapWindow& mapWindow);

    void Show(MapCar* mapCar);
    void Hide(bool withBackToMap);

    // For lessons that point at its buttons.
    const NegotiationsLayout& Layout() const { return layout; }

    Event<> Shown;

private:
    // What the chat is in the middle of. Waiting also stands for a haggle that is over.
    enum class Phase { Waiting, Greeting, FirstAsk, Try };

    void OnEnable() override;
    void OnDisable() override;

    void ShowRegularCar();
    void ShowUniqueCar();
    void ShowButtons(bool canBuy);
    void EnableBargainAndBuy(bool enabled);
    void ShowAsk();
    void SlideIn();
    void Deactivate();

    Routine OpeningChat(float delay);
    Routine GreetAndAwaitAsk();
    Routine InitialClientResponse();
    Routine TryNegotiate();
    void CounterOffer();
    void Accept();
    void Refuse();

    void BargainButton();
    void BuyButton();
    void BuyGemsButton();
    void OkButton();
    void CloseButton();
    // Tells the player when there is none.
    bool CheckFreeSlot() const;
    void OnBought(const std::string& payment);

    MapWindow& mapWindow;
    const HagglingConfig& config;
    NegotiationsLayout layout;
    Handle<MapCar> currentMapCar;
    CarPtr car;
    // Empty for the unique car, which has a fixed price.
    std::optional<Haggle> haggle;
    int gemPrice = 0;
    // Owns the lines and delays of one haggle, so that none runs on into the next.
    Owner chat;
    Phase phase = Phase::Waiting;
    Tween closing;
};

}  // namespace torvane
