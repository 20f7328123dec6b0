/*
 * Binds a reusable garage card to one car at a time. Show drops the previous car's subscriptions,
 * makes new ones and redraws through Refresh, while Update keeps a running paint job's bar moving.
 * The arrow slides the card aside to uncover the quick-sell button, whose first ever press only
 * explains the loss. Subscriptions live in whileShown, so whatever should end with the current car
 * belongs there.
 */
#include "trading/garage/garage_car_list_panel.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/stats/player_stats.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "platform/runtime/saturating.h"
#include "trading/garage/garage_window.h"
#include "trading/repaint/repaint_prices.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/rewards/reward_helper.h"

namespace torvane {
namespace {

constexpr float kSlideSeconds = 0.4f;
// Keeps a stub of the bar visible at the start of a job: progress 0 draws 0.15, and 0.5 draws
// 0.575.
constexpr float kLeastSliderValue = 0.15f;

}  // namespace

void GarageCarListPanel::Awake() {
    layout = BuildGarageCardLayout(*this);
    layout.card.button->OnClick(*this, [this] { ShowCarDetailPanel(); });
    layout.paintingButton->OnClick(*this, [this] { ShowCarDetailPanel(); });
    layout.arrowSlide->OnClick(*this, [this] { ShowQuickSell(); });
    layout.quickSell->OnClick(*this, [this] { QuickSellButton(); });
}

Widget& GarageCarListPanel::PaintingButton() const {
    // A unique car keeps its own paint; its card still leads to the details.
    return carData->isUnique ? *layout.card.card : *layout.paintingButton;
}

void GarageCarListPanel::Show(CarPtr car, int listIndex) {
    // Must come before the new subscriptions, or changes to the previous car would go on redrawing
    // this card.
    whileShown.CancelAll();
    // Settles a job that ran out while no card was following the car, before the card is drawn.
    car->CheckIfPaintingReady();
    CarListPanel::Show(std::move(car), listIndex);
    carData->ColorChanged.Subscribe(whileShown, [this] { Refresh(); });
    carData->OnStartPainting.Subscribe(whileShown, [this] { Refresh(); });

    layout.card.card->Named("garage-car-" + std::to_string(listIndex));
    // The card may have been left slid aside for its previous car.
    CloseQuickSell();
    layout.paintingButton->SetActive(!carData->isUnique);
    layout.garageIsRentedLabel->SetActive(false);
    Refresh();
}

void GarageCarListPanel::Hide() {
    whileShown.CancelAll();
    CarListPanel::Hide();
}

// Call it after Show, which cancels whileShown and hides the label. The text is set once directly,
// so that it doesn't wait for the first update.
void GarageCarListPanel::ShowRentalTime(GarageData& garage) {
    const auto show = [this](int seconds) {
        layout.garageIsRentedLabel->SetText("RENTED " + Utility::GetTimeString_MM_SS(seconds));
    };
    layout.garageIsRentedLabel->SetActive(true);
    garage.RentalTimeUpdated.Subscribe(whileShown, show);
    show(garage.RentalTimeInSeconds());
}

void GarageCarListPanel::Refresh() {
    carSpecifications.RefreshAfterPainting();
    layout.quickSellPrice->SetText(Utility::FormatPrice(QuickSellPrice(carData->MarketValue())));
    layout.quickSell->SetColor(carData->isPainting ? theme::kDisabled : theme::kGo);
    // The bar outlasts the job: it stays, full, until the player opens the car's details.
    layout.paintingStatus->SetActive(carData->isPainting || !carData->newPaintSeen);
    layout.paintingSlider->SetColor(carData->isPainting ? theme::kBrand : theme::kGo);
    if (carData->isPainting) return ShowPaintingProgress();
    layout.paintingSlider->SetValue(1);
    layout.sliderValueText->SetText("FINISHED!");
}

void GarageCarListPanel::Update() {
    if (!carData || !carData->isPainting) return;
    ShowPaintingProgress();
    // Checked after drawing, so that a redraw set off by the job's end is not overwritten with
    // progress.
    carData->CheckIfPaintingReady();
}

void GarageCarListPanel::ShowPaintingProgress() {
    const int secondsLeft = carData->GetPaintingTimeLeftInSeconds();
    layout.paintingSlider->SetValue(Lerp(kLeastSliderValue, 1.0f, PaintingProgress(*carData)));
    // Covers the moment when the time is up but isPainting is still set.
    layout.sliderValueText->SetText(secondsLeft > 0 ? Utility::GetTimeString(secondsLeft) : "Done!");
}

// Jumps to the closed state without animating. The slide is killed first, since it would go on
// moving the card.
void GarageCarListPanel::CloseQuickSell() {
    slide.Kill();
    isQuickSellVisible = false;
    layout.card.card->SetPosition({0, 0});
    layout.arrowSlideImg->SetScale(1);
    layout.quickSell->SetActive(false);
}

void GarageCarListPanel::ShowQuickSell() {
    isQuickSellVisible = !isQuickSellVisible;
    layout.arrowSlideImg->SetScale(Vec2(isQuickSellVisible ? -1 : 1, 1));
    // Switched on before the slide in both directions, so the button is there while the card moves
    // over it. When the slide ends it stays on only if the card is open.
    layout.quickSell->SetActive(true);
    // A press in mid-slide turns the card round from where it is.
    slide.Kill();
    slide =
        layout.card.card->TweenPosition({isQuickSellVisible ? GarageCardLayout::kSlideDistance : 0, 0}, kSlideSeconds)
            .OnComplete([this] { layout.quickSell->SetActive(isQuickSellVisible); });
}

void GarageCarListPanel::ShowCarDetailPanel() {
    GarageWindow::Instance().ShowCarDetails(carData);
    // Set before Refresh, which then hides the bar of a finished job.
    carData->newPaintSeen = true;
    Refresh();
}

void GarageCarListPanel::QuickSellButton() {
    // The exchange sets the flag and yields its old value, so the warning appears once per profile
    // and that press sells nothing.
    if (!std::exchange(InventoryManager::Profile().quickSellIntroduced, true)) {
        CharacterDialogPopup::Instance().Show(
            {.text = "You will lose 30% of market value for that car if you sell it here."});
    } else if (carData->isPainting) {
        return DialogWindow::Instance().Show("YOU CAN'T SELL CAR DURING PAINTING", "PAINTING IN PROGRESS");
    } else {
        SellCar();
    }
    AnalyticsManager::Instance().LogQuickSellEvent();
}

void GarageCarListPanel::SellCar() {
    // The sale refreshes the list, which gives this card another car.
    const CarPtr car = carData;
    // Worked out once, before the sale, so that the reward, the career progress, the sale and the
    // statistics agree on it.
    const int price = QuickSellPrice(car->MarketValue());
    RewardHelper::ShowSoftCurrency(price, *layout.quickSell);
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Sell, SellProgressParameters(car, price));
    // Counted first, so that the sale's save has it.
    AddSaturating(InventoryManager::Profile().quickSells, 1);
    InventoryManager::Instance().SellCar(car, price, /*wasQuickSold=*/true);
    PlayerStats::Instance().LogTransaction(TransactionType::QuickSell, car, price);
}

}  // namespace torvane
