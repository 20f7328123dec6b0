// The sales floor. The player picks a car for the waiting client and names a price; the window turns the client's
// answer into a sale or a refusal, and ends the visit after the third. UIManager owns it as the Bartering view.
#pragma once

#include "core/profile/client_data.h"
#include "trading/clients/client_component.h"
#include "trading/selling/bartering_car_filter.h"
#include "trading/selling/bartering_layout.h"
#include "ui/windows/window.h"

namespace torvane {

class BarteringSlider;

class BarteringWindow : public Window, public Singleton<BarteringWindow> {
public:
    BarteringWindow();

    void Initialize() override;

    // The list of cars, or else the negotiation over the selected one.
    void SetState(bool showsCarSelection);
    void Negotiate(CarPtr car);
    // After a visit has ended.
    void BackToListButton();
    void HideClient();
    void SortOffers(SortState sortState);
    void ReloadCarsList();

    // For the lessons, which point at these and lock them.
    const BarteringLayout& Layout() const { return layout; }
    BarteringSlider& PriceSlider() const { return *slider; }
    // Null while the list is empty.
    Widget* FirstCard() const;

private:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

    void BindButtons();
    void BindCarList();
    void OnClientFilled(const ClientPtr& client);
    void PresentClient(const ClientData& client, bool isNewClient);
    void ClearFloor();
    void ShowCars(std::vector<CarPtr> cars);
    void HideMatchGauges();

    void SellSelectedCar(int price, bool inFirstTry, bool matchesClientNeedsPerfectly);
    void ClientRefused(ClientComponent::Reason reason);
    void Reject();
    void EndVisit(bool wasCarSold);
    void ReturnToListSoon();

    BarteringLayout layout;
    BarteringSlider* slider;
    std::vector<CarPtr> filteredCarDatas;
    CarPtr selectedCar;
    bool isCarSelection = true;
    SortState currentSortState = SortState::Default;
    Tween returnToList;
};

}  // namespace torvane
