/*
 * Runs the car-show window through four stages: OnWillShow prepares it under an opaque cover,
 * OnShown puts a car in the hall and lifts the cover, OnWillHide lowers it again and OnHidden
 * switches the car view off. SetState matches the controls to a running or idle show, and is
 * called on opening, on start, on claim and on finish. A tapped tile swaps the main content for
 * the details panel, and closing the panel swaps them back.
 */
#include "map/car_show/museum_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utility/formatting.h"
#include "map/car_show/car_details_panel.h"
#include "map/car_show/car_show_tutorials.h"
#include "map/car_show/classic_car_tile.h"
#include "map/car_show/countdown_panel.h"
#include "map/car_show/museum_manager.h"
#include "platform/widgets/canvas.h"
#include "ui/car_view/car_preview.h"
#include "ui/car_view/car_view.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

CarShowData& CarShow() {
    return InventoryManager::Profile().carShowData;
}

const std::vector<ClassicCarData>& Classics() {
    return MuseumManager::Instance().classicCarsConfig.classicCarDatas;
}

bool IsUnlocked(const ClassicCarData& classic) {
    return MuseumManager::IsUnlocked(classic.carName);
}

}  // namespace

MuseumWindow::MuseumWindow()
    : layout(BuildMuseumLayout(*this, static_cast<int>(Classics().size()))), tutorials(Add<CarShowTutorials>(*this)) {
    layout.backButton->OnClick(*this, [] { UIManager::Instance().SetView(UIManager::View::Map, "Automatic"); });
    layout.carShowButton->OnClick(*this, [this] { OrganizeCarShowButton(); });
    layout.claimRewardButton->OnClick(*this, [this] { ClaimRewardButton(); });
    layout.expandButton->OnClick(*this, [this] { MoveCarList(!carListExpanded, false); });
    layout.carDetailsPanel->layout.closeButton->OnClick(*this, [this] { HideCarDetailsPanel(); });
    for (ClassicCarTile* tile : layout.classicCarTiles) {
        tile->chosen.Subscribe(*this, [this](const CarPtr& car) { ShowCarDetailsPanel(car); });
    }
}

int MuseumWindow::CarShowDuration() {
    return RemoteConfigManager::Instance().parameters.carShowDuration;
}

// The order matters: the gift is unlocked before the tiles are sorted, so it counts as owned, and
// the lesson comes last, because SetState enables the tiles that the first lesson disables.
void MuseumWindow::OnWillShow() {
    Window::OnWillShow();
    // The first car is a gift, and no find.
    if (!IsUnlocked(Classics().front())) MuseumManager::UnlockedClassicCars().push_back(Classics().front().carName);
    // A fade left from the last opening or closing would go on changing the alpha that is set
    // next.
    coverFade.Kill();
    layout.carPreviewFade->SetAlpha(1);
    SortTiles();
    layout.mainContent->SetActive(true);
    layout.carDetailsPanel->Hide();

    CarShow().FixSaveIfBroken();
    CarShow().CarShowFinished.Subscribe(whileShown, [this] { CarShowFinished(); });
    layout.carShowDurationText->SetText(Utility::ConvertTime(CarShowDuration()));
    MoveCarList(!CarShow().isActive, true);
    SetState(CarShow().isActive);
    tutorials.OnWindowOpened();
}

void MuseumWindow::OnShown() {
    layout.carDetailsPanel->Show(Utility::CreateDummyCarData(Classics().front()), false);
    if (CarShow().isActive) CarView::Instance().ShowCarShowAnimation();
    // The car is placed under the opaque cover, which waits 0.05 seconds and then clears in 0.1.
    coverFade = layout.carPreviewFade->TweenAlpha(0, 0.1f).Eased(Ease::Linear).Delayed(0.05f);
}

void MuseumWindow::OnWillHide() {
    Window::OnWillHide();
    CarView::Instance().HideCarShowAnimation();
    layout.countdownPanel->Hide();
    coverFade.Kill();
    // The view stays on until OnHidden, so the hall is still there while the cover comes down.
    coverFade = layout.carPreviewFade->TweenAlpha(1, 0.15f);
}

void MuseumWindow::OnHidden() {
    Window::OnHidden();
    CarView::Instance().Disable();
}

void MuseumWindow::SortTiles() const {
    std::vector<ClassicCarData> classics = Classics();
    // Unlocked cars move to the front, and both groups keep the config's order. With cars 1 to 4,
    // of which 1 and 3 are unlocked, the order becomes 1, 3, 2, 4, and the distance to the first
    // locked one is the count, 2.
    const auto locked = std::stable_partition(classics.begin(), classics.end(), IsUnlocked);
    layout.unlockedCarsCount->SetText(std::to_string(locked - classics.begin()));
    for (size_t i = 0; i < classics.size(); ++i) {
        const ClassicCarData& classic = classics[i];
        layout.classicCarTiles[i]->Show(Utility::CreateDummyCarData(classic), classic.yearOfProduction,
                                        IsUnlocked(classic));
    }
}

void MuseumWindow::EnableTiles(bool enabled) const {
    for (ClassicCarTile* tile : layout.classicCarTiles) tile->SetInteractable(enabled);
}

void MuseumWindow::MoveCarList(bool expanded, bool instant) {
    carListExpanded = expanded;
    layout.expandButton->SetText(expanded ? "HIDE\nCARS" : "SHOW\nCARS");
    layout.expandButtonArrow->SetRotation(expanded ? 0 : 180);
    layout.expandButton->SetInteractable(false);
    carListMove.Kill();
    // Lowered means half the canvas height down: a canvas 2400 high gives y 1200.
    const Vec2 place{0, expanded ? 0 : GetCanvas().Size().y / 2};
    carListMove =
        layout.carList->TweenPosition(place, 0.3f).OnComplete([this] { layout.expandButton->SetInteractable(true); });
    // Jumps to the end and runs OnComplete as well, without which the button would stay disabled.
    if (instant) carListMove.Complete();
}

void MuseumWindow::SetState(bool running) const {
    const CarShowData& show = CarShow();
    running ? layout.countdownPanel->Show() : layout.countdownPanel->Hide();
    layout.carShowStars->SetRate(running ? 14 : 0);
    layout.carPreview->Swipe().SetActive(!running);
    layout.expandButton->SetActive(running);
    EnableTiles(!running);
    layout.claimRewardButton->SetActive(!running && !show.isRewardClaimed && show.reward > 0);
    layout.carShowButton->SetActive(!running && show.isRewardClaimed);
    // Until the claim the figure is the one fixed at the start of the show, afterwards what a new
    // show would pay. A show started with 3 cars still reads 3 after a fourth is found, and 4 once
    // claimed.
    const int reward = show.isRewardClaimed ? MuseumManager::GetCarShowReward() : show.reward;
    layout.carShowRewardText->SetText(std::to_string(reward) + "<sprite index=1>");
}

void MuseumWindow::ShowCarDetailsPanel(const CarPtr& carData) const {
    layout.carDetailsPanel->Show(carData, true);
    layout.mainContent->SetActive(false);
    CarView::Instance().ZoomInCameraToCar(false);
}

void MuseumWindow::HideCarDetailsPanel() const {
    layout.carDetailsPanel->Hide();
    layout.mainContent->SetActive(true);
    CarView::Instance().ZoomOutCameraToCar();
}

void MuseumWindow::OrganizeCarShowButton() {
    const int reward = MuseumManager::GetCarShowReward();
    // GetCarShowReward gives at least 1, so 0 and 1 unlocked cars both end here; two are enough.
    if (reward <= 1) {
        return CharacterDialogPopup::Instance().Show(
            {.text = "You need more classic cars to organize car show! Try to find classic cars at the Harbor."});
    }
    CarShow().StartCarShow(CarShowDuration(), reward);
    SetState(true);
    MoveCarList(false, false);
    CarView::Instance().ShowCarShowAnimation();
    AnalyticsManager::Instance().LogCustomEvent("car-show-start", reward);
    InventoryManager::SaveProfile();
}

void MuseumWindow::ClaimRewardButton() const {
    if (!MuseumManager::ClaimCarShowReward()) return;
    // Takes the claim button as its place, so it runs before SetState hides that button.
    RewardHelper::ShowPremiumCurrency(CarShow().reward, *layout.claimRewardButton);
    SetState(false);
    AnalyticsManager::Instance().LogCustomEvent("car-show-reward-claim", CarShow().reward);
}

// Undoes what OrganizeCarShowButton set up: the list comes back, SetState brings the claim button,
// and the hall's show animation gives way to the car's rotation.
void MuseumWindow::CarShowFinished() {
    MoveCarList(true, false);
    SetState(false);
    CarView& view = CarView::Instance();
    view.HideCarShowAnimation();
    view.ZoomOutCameraToCar();
    view.StartCarRotationAnimation();
    AudioManager::Play("tick");
}

}  // namespace torvane
