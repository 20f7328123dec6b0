// One of the player's cars in the garage's list. It opens the car's details, follows its paint job, and slides aside to
// offer a quick sale. Owned by a GarageCell.
#pragma once

#include "trading/garage/garage_card_layout.h"
#include "trading/garage/quick_sell.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

struct GarageData;

class GarageCarListPanel : public CarListPanel {
public:
    void Show(CarPtr car, int listIndex) override;
    void Hide() override;
    // Until the next Show.
    void ShowRentalTime(GarageData& garage);

    Widget& ArrowSlide() const { return *layout.arrowSlide; }
    Widget& PaintingButton() const;
    // Slides the card back at once, so that a lesson can point at what the quick sale covers.
    void CloseQuickSell();

private:
    void Awake() override;
    void Update() override;

    void Refresh();
    void ShowPaintingProgress();
    void ShowQuickSell();
    void ShowCarDetailPanel();
    void QuickSellButton();
    void SellCar();

    GarageCardLayout layout;
    bool isQuickSellVisible = false;
    // What must end when the card is given another car.
    Owner whileShown;
    Tween slide;
};

}  // namespace torvane
