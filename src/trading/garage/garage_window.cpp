/*
 * Runs the garage view: it picks the active garage, lists its cars and opens the detail windows.
 * Tab clicks, inventory events and purchases lead to Refresh, which repaints the tabs, rebuilds
 * carsInActiveGarage and reloads the list, whose rows are then filled by SetCell. The two
 * introductions are armed ahead of time by flags, and OnShown acts on them, since they point at a
 * card in the list.
 */
#include "trading/garage/garage_window.h"

#include <algorithm>
#include <iterator>

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/saturating.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/recycling_list.h"
#include "trading/garage/garage_car_list_panel.h"
#include "trading/garage/garage_cell.h"
#include "trading/garage/garage_detail_panels.h"
#include "trading/garage/garage_tab_button.h"
#include "trading/purchase/car_purchase_popup.h"
#include "ui/guide/tutorial_component.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr int kCarsSoldToShowPaintingTutorial = 25;
constexpr int kPaintingButtonStep = 2;

// The step gets its target first and is run last, because the target belongs to a list cell that
// exists only at run time.
void PointAt(Widget& target, TutorialComponent& tutorial, int stepIndex) {
    Step& step = tutorial.steps.at(stepIndex);
    step.objectsToHighlight = {target};
    step.pointerTargetTransform = target;
    tutorial.currentStep = stepIndex;
    tutorial.RunTutorialStep();
}

}  // namespace

void GarageWindow::Awake() {
    layout = BuildGarageLayout(*this);
    layout.list->SetSource<GarageCell>([](Widget& parent) -> GarageCell& { return parent.Add<GarageCell>(); },
                                       [this](GarageCell& cell, int index) { SetCell(cell, index); });
    layout.garageIsRentedInfoButton->OnClick(*this, [] {
        CharacterDialogPopup::Instance().Show(
            {.text = "Garage is rented! A rented garage is available for a limited time. You can use the parking slot "
                     "multiple times during this period."});
    });
    for (int style = 0; style < CarData::kStyleCount; ++style) {
        // The result is used unchecked, so the profile must hold a garage for each style. The tabs
        // keep references to these objects and Refresh compares their addresses, so they must stay
        // where they are in memory.
        GarageData& garage = *InventoryManager::Profile().GetGarageData(static_cast<CarData::Style>(style));
        tabButtons.push_back(&layout.tabs->Add<GarageTabButton>(garage));
        tabButtons.back()->TabClicked.Subscribe(*this, [this](GarageData& chosen) { SelectGarage(chosen); });
    }
    carDetailPanel = &UIManager::Instance().AddWindow<GarageCarDetailPanel>(UiLayer::Views);
    uniqueCarDetailPanel = &UIManager::Instance().AddWindow<GarageUniqueCarDetailPanel>(UiLayer::Views);
    quickSellTutorial = &Add<TutorialComponent>("quick_sell");
    paintingTutorial = &Add<TutorialComponent>("painting");
}

void GarageWindow::Initialize() {
    Window::Initialize();
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.carLeftGarage.Subscribe(*this, [this] { Refresh(); });

    const PlayerProfile& profile = InventoryManager::Profile();
    if (profile.paintingIntroduced || profile.paintingTutorialFinished) return;
    // Later sales arrive through the subscription, while the direct call below serves a profile
    // that has already reached the count. The subscription comes first so that this call can
    // cancel it.
    inventory.carsSoldChanged.Subscribe(paintingTutorialWait, [this](int sold) { AwaitPaintingTutorial(sold); });
    AwaitPaintingTutorial(profile.carsSold);
}

void GarageWindow::OnWillShow() {
    Window::OnWillShow();
    // The garage of the last visit is kept unless it has become locked. Then the first unlocked
    // one is taken, or simply the first when none is unlocked, so garagesData must not be empty.
    if (!activeGarageData || !activeGarageData->isUnlocked) {
        std::vector<GarageData>& garages = InventoryManager::Profile().garagesData;
        const auto unlocked = std::ranges::find_if(garages, &GarageData::isUnlocked);
        activeGarageData = unlocked == garages.end() ? &garages.front() : &*unlocked;
    }
    // A gift can arrive while the list is on screen.
    InventoryManager::Instance().carsChanged.Subscribe(whileShown, [this](int) { Refresh(); });
    // Has to come before Refresh, which returns at once while the window is inactive.
    SetActive(true);
    Refresh();
}

void GarageWindow::OnShown() {
    // Leaving here keeps both tutorial flags set for the next visit.
    if (!IsShown()) return;
    if (InventoryManager::Profile().cars.empty() && !IsTutorialRunning()) {
        CharacterDialogPopup::Instance().Show({.text = "Your garage is empty!"});
    }
    // Reading this flag clears it, so quick selling gets one try, while the painting flag stays
    // until a card has been found. When both are due, painting waits for a later visit.
    if (std::exchange(showQuickSellTutorial, false)) {
        UIManager::BlockEventSystemForSeconds(0.2f, whileShown.Guard([this] { PointAtQuickSell(); }));
    } else if (showPaintingTutorial) {
        whileShown.After(0.5f, [this] { PointAtPaintingButton(); });
    }
}

void GarageWindow::OnWillHide() {
    Window::OnWillHide();
    // The detail panels are windows of their own under UIManager, so they are closed here
    // explicitly.
    carDetailPanel->Hide();
    uniqueCarDetailPanel->Hide();
}

void GarageWindow::SelectGarage(GarageData& garage) {
    // The exchange returns the former garage: a different choice scrolls the list to the top,
    // while choosing the same one again keeps the scroll position.
    if (std::exchange(activeGarageData, &garage) != &garage) layout.list->ScrollTo(0);
    Refresh();
}

void GarageWindow::Refresh() {
    // Inventory events also arrive while the window is hidden; OnWillShow makes up for the calls
    // skipped here.
    if (!IsActive() || !activeGarageData) return;
    for (GarageTabButton* tab : tabButtons) tab->SetState(&tab->Garage() == activeGarageData);
    layout.garageIsRentedInfoButton->SetActive(activeGarageData->isRented);

    // Backwards, since the time of a purchase is not saved but the order of the cars is.
    carsInActiveGarage.clear();
    const std::vector<CarPtr>& cars = InventoryManager::Profile().cars;
    std::copy_if(cars.rbegin(), cars.rend(), std::back_inserter(carsInActiveGarage),
                 [this](const CarPtr& car) { return car->style == activeGarageData->garageType; });
    // Must follow the copy, since both the count and SetCell read carsInActiveGarage.
    layout.list->Reload(GetItemCount());
}

// Takes the larger of slots and cars, so cars beyond the slots still get a row, and adds a row for
// buying a slot unless the garage is rented. Five slots with three cars give 6 rows, or 5 when
// rented; seven cars in five slots give 8. The sum is made in 64 bits and saturated, so it cannot
// wrap.
int GarageWindow::GetItemCount() const {
    const int occupied = std::max(activeGarageData->slots, static_cast<int>(carsInActiveGarage.size()));
    return activeGarageData->isRented ? occupied : SaturateToInt(std::int64_t{occupied} + 1);
}

// Cars come first, then empty slots, then the slot for sale, in step with GetItemCount. With three
// cars in five slots, rows 0 to 2 are cars, 3 and 4 are empty and 5 sells a slot.
void GarageWindow::SetCell(GarageCell& cell, int index) {
    if (index < std::ssize(carsInActiveGarage)) {
        cell.ShowCar(carsInActiveGarage[index], index, *activeGarageData);
    } else if (index < activeGarageData->slots) {
        cell.ShowEmptySlot();
    } else {
        cell.ShowNewSlot(*activeGarageData);
    }
}

void GarageWindow::ShowCarDetails(const CarPtr& car) {
    if (car->isUnique) {
        uniqueCarDetailPanel->Show(car);
    } else {
        carDetailPanel->Show(car);
    }
}

GarageCarListPanel* GarageWindow::RevealFirstCard() {
    if (carsInActiveGarage.empty()) return nullptr;
    // A finger already on the list would go on dragging it under the lesson's dimmer, and the card out of reach.
    GetCanvas().EndGesture();
    layout.list->ScrollTo(0);
    GarageCell* cell = layout.list->CellAt<GarageCell>(0);
    // The list may have no cell for the first row; callers take null to mean that the lesson
    // cannot be shown now.
    if (!cell) return nullptr;
    cell->Card().CloseQuickSell();
    return &cell->Card();
}

// Runs for the saved count and again at each change: 24 sales keep waiting, 25 go on. Cancelling
// the wait keeps later sales from queueing the start a second time, and the start itself is put
// off until the purchase popup is next hidden.
void GarageWindow::AwaitPaintingTutorial(int carsSold) {
    if (carsSold < kCarsSoldToShowPaintingTutorial) return;
    paintingTutorialWait.CancelAll();
    CarPurchasePopup::Instance().Hidden.SubscribeOnce(*this, [this] { StartPaintingTutorial(); });
}

void GarageWindow::StartPaintingTutorial() {
    PlayerProfile& profile = InventoryManager::Profile();
    if (profile.paintingTutorialFinished) return;
    // The profile's flag keeps Initialize from waiting again; the member lets OnShown point at the
    // button.
    profile.paintingIntroduced = showPaintingTutorial = true;
    // Turns to a garage with a car, as RevealFirstCard has nothing to point at in an empty one.
    const auto withCar = std::ranges::find_if(
        tabButtons, [&](GarageTabButton* tab) { return profile.GetCarsCountInGarage(tab->Garage().garageType) > 0; });
    if (withCar != tabButtons.end()) SelectGarage((*withCar)->Garage());
    paintingTutorial->RunTutorialStep();
}

void GarageWindow::PointAtPaintingButton() {
    // Whoever has been quicker than the hand needs it no more.
    if (InventoryManager::Profile().paintingTutorialFinished || carDetailPanel->IsShown() ||
        uniqueCarDetailPanel->IsShown())
        return;
    GarageCarListPanel* card = RevealFirstCard();
    if (!card) return;
    // Cleared only once a card is found, so an empty garage leaves the lesson due at the next
    // OnShown.
    showPaintingTutorial = false;
    PointAt(card->PaintingButton(), *paintingTutorial, kPaintingButtonStep);
}

void GarageWindow::TryShowQuickSellTutorial(CarData::Style carStyle) {
    PlayerProfile& profile = InventoryManager::Profile();
    SelectGarage(*profile.GetGarageData(carStyle));
    // Assigned anew at each call, so a later call for a style without cars withdraws a lesson that
    // is still waiting.
    showQuickSellTutorial =
        profile.GetCarsCountInGarage(carStyle) > 0 && !profile.quickSellOptionDisplayed && !profile.quickSellIntroduced;
}

void GarageWindow::PointAtQuickSell() {
    if (GarageCarListPanel* card = RevealFirstCard()) PointAt(card->ArrowSlide(), *quickSellTutorial, 0);
}

}  // namespace torvane
