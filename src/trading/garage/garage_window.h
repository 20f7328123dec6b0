// The garage view: a tab for each car style and, for the active garage, its cars, its empty slots and a slot to buy.
// It also starts the introductions to painting and to quick selling. Owned by UIManager.
#pragma once

#include "core/profile/garage_data.h"
#include "platform/runtime/registry.h"
#include "trading/garage/garage_layout.h"
#include "ui/windows/view_hooks.h"
#include "ui/windows/window.h"

namespace torvane {

class GarageCarDetailPanel;
class GarageCarListPanel;
class GarageCell;
class GarageTabButton;
class GarageUniqueCarDetailPanel;
class TutorialComponent;

class GarageWindow : public Window, public Singleton<GarageWindow>, public GarageViewHooks {
public:
    void Initialize() override;

    void Refresh();
    void ShowCarDetails(const CarPtr& car);
    // Turns to that style's garage and, the first time, points out how to sell a car from there.
    void TryShowQuickSellTutorial(CarData::Style carStyle) override;

private:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

    void SelectGarage(GarageData& garage);
    int GetItemCount() const;
    void SetCell(GarageCell& cell, int index);
    // Null when the active garage holds no car.
    GarageCarListPanel* RevealFirstCard();

    void AwaitPaintingTutorial(int carsSold);
    void StartPaintingTutorial();
    void PointAtPaintingButton();
    void PointAtQuickSell();

    GarageLayout layout;
    std::vector<GarageTabButton*> tabButtons;
    GarageCarDetailPanel* carDetailPanel = nullptr;
    GarageUniqueCarDetailPanel* uniqueCarDetailPanel = nullptr;
    TutorialComponent* quickSellTutorial = nullptr;
    TutorialComponent* paintingTutorial = nullptr;

    GarageData* activeGarageData = nullptr;
    std::vector<CarPtr> carsInActiveGarage;  // The newest purchase first.
    Owner paintingTutorialWait;
    bool showPaintingTutorial = false;
    bool showQuickSellTutorial = false;
};

}  // namespace torvane
