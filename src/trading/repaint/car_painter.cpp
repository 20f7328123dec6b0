/*
 * Runs the repaint panel as two states, choosing a colour and waiting for a job, picked by the
 * car's isPainting flag in SetPanelState. A press on a swatch changes selectedIndex, dresses the
 * model and recalculates the labels and currentPaintPrice, which ApplyColor then charges.
 * ApplyColor starts the job in the car's record, and ShowProgress follows its clock until the car
 * reports ColorChanged, which leads to OnPaintingFinished and back to the choice. The
 * subscription, the progress routine and the delayed introduction belong to whileOpen, so OnHide
 * ends them together.
 */
#include "trading/repaint/car_painter.h"

#include "core/analytics/analytics_manager.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/repaint/car_painter_color_button.h"
#include "trading/repaint/repaint_prices.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_preview.h"
#include "ui/car_view/car_view.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/guide/tutorial_component.h"
#include "ui/hud/hud_widgets.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "CarPaint";
constexpr float kLeastSliderValue = 0.05f;

// The introduction's steps that the panel acts on, and the swatches that it suggests.
enum IntroStep { kBeforeChoice = 1, kChoice = 2, kGift = 4 };
// Positions in colorButtons, read with at(), so the introduction relies on a car type with at
// least six colours.
constexpr std::array kSuggestedSwatches{4, 5, 3};

}  // namespace

// An area 2200 high gives a picture of 1000, or 1600 on a tour; one of 1920 or less gives the
// fixed 691 before that factor. The repaint panel passes its painting state as the tour flag, so
// the picture grows while a job runs.
float CarPreviewHeight(float areaHeight, bool isTouring) {
    const float standard = areaHeight > 1920 ? areaHeight / 2.2f : 691;
    return isTouring ? standard * 1.6f : standard;
}

void CarPainter::Awake() {
    layout = BuildCarPainterLayout(*this);
    layout.applyButton->OnClick(*this, [this] { ApplyColor(); });
    layout.speedUpGemsButton->OnClick(*this, [this] { SpeedUpButton(); });
    paintingTutorial = &Add<TutorialComponent>("repaint");
}

void CarPainter::OnShow(CarPtr car) {
    carData = std::move(car);
    previewsCount = 0;
    hasFinishedRepaint = false;
    const std::string& chosenKey = carData->isPainting ? carData->newPaintColor : carData->colorKey;
    // During a job the selection is the colour being applied, since ShowProgress takes the spray's
    // colour from it. A key that the car type does not list falls back to the first swatch.
    selectedIndex = carData->GetCarType().FindColorIndex(chosenKey).value_or(0);
    // The panel, the car's card and the inventory all watch the clock. Whichever ends the job, the car tells of it
    // once.
    carData->ColorChanged.Subscribe(whileOpen, [this] { OnPaintingFinished(); });

    FillSwatches();
    SetPanelState(0);
    whileOpen.After(0.2f, [this] { TryStartTutorial(); });
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName});
}

// The subscriptions go first, so a colour change made on the next line no longer reaches this
// panel. The car is let go only after that line has used it. A repaint that finished while the
// panel was open is marked as seen here, because the player watched it end.
void CarPainter::OnHide() {
    whileOpen.CancelAll();
    if (hasFinishedRepaint) carData->ChangeColor(carData->colorKey, /*newPaintAlreadySeen=*/true);
    carData = nullptr;
    CarView::Instance().HidePaintingAnim();
    AnalyticsManager::Instance().LogCustomEvent("painter-color-changes", previewsCount);
    AnalyticsManager::Instance().LogPopupExit(kPopupName);
}

// Buttons are added when a car has more colours than any before it, and are kept afterwards. After
// a car with eight colours, one with six hides the last two. The index is captured by value, so
// each button keeps its own position.
void CarPainter::FillSwatches() {
    const std::vector<PaintColor>& colors = carData->GetCarType().availableColors;
    while (colorButtons.size() < colors.size()) {
        const int index = static_cast<int>(colorButtons.size());
        colorButtons.push_back(&layout.swatchGrid->Add<CarPainterColorButton>());
        colorButtons.back()->OnClick(*this, [this, index] { PreviewColor(index); });
    }
    for (std::size_t i = 0; i < colorButtons.size(); ++i) {
        colorButtons[i]->SetActive(i < colors.size());
        if (i < colors.size()) colorButtons[i]->Show(colors[i]);
    }
}

void CarPainter::MarkSwatches() {
    // If the car's colour is not in the list, this is empty and equals no index, so no swatch is
    // ticked.
    const std::optional<int> worn = carData->GetCarType().FindColorIndex(carData->colorKey);
    for (int i = 0; i < std::ssize(colorButtons); ++i) {
        colorButtons[i]->SetOn(i == selectedIndex);
        colorButtons[i]->SetActiveColorMarker(i == worn);
    }
}

// Must run after isPainting changes, as it reads the flag to choose what to show. Zero seconds
// sets the picture's height at once; a positive time slides to it from the present height.
void CarPainter::SetPanelState(float resizeSeconds) {
    const bool isPainting = carData->isPainting;
    layout.paintingParent->SetActive(isPainting);
    layout.chooseColorParent->SetActive(!isPainting);
    carPreview.Swipe().SetActive(!isPainting);

    const float from = carPreview.GetSize().y;
    const float to = CarPreviewHeight(ParentWidget()->GetSize().y, isPainting);
    // An earlier slide would go on writing its own heights over the new ones.
    resize.Kill();
    if (resizeSeconds > 0) {
        resize = TweenValue(*this, from, to, resizeSeconds, [this](float height) { carPreview.Height(height); });
    } else {
        carPreview.Height(to);
    }

    // The model goes back to the colour in the car's record, even when another swatch is selected.
    DressModel(carData->colorKey);
    MarkSwatches();
    SetCarLabels();
    // Stopped in both states, so two routines never write to the same slider.
    progress.Stop();
    if (isPainting) progress = whileOpen.StartRoutine(ShowProgress());
}

// Selecting the colour that the car already wears hides the terms, shows the hint and disables the
// button, so the same paint cannot be bought again.
void CarPainter::SetCarLabels() {
    const bool isOtherColor = SelectedPaint().name != carData->colorKey;
    for (Widget* part : layout.otherColorParts) part->SetActive(isOtherColor);
    layout.chooseHint->SetActive(!isOtherColor);
    layout.applyButton->SetInteractable(isOtherColor);

    const int before = carData->MarketValue();
    const int after = MarketValueInColor(*carData, SelectedPaint().name);
    layout.priceBeforeText->SetText(std::to_string(before));
    layout.priceAfterText->SetText(std::to_string(after));
    layout.priceAfterText->SetColor(after < before ? theme::kStop : theme::kGo);
    layout.downArrow->SetActive(after < before);
    layout.upArrow->SetActive(after >= before);

    // The price follows the value before painting, not the one the new colour would give. Each
    // call overwrites currentPaintPrice, including a zero set by MakeRepaintFree.
    currentPaintPrice = RepaintPrice(before, SelectedColorData());
    layout.repaintPriceLabel->SetText(std::to_string(currentPaintPrice));
    layout.repaintTimeLabel->SetText(Utility::GetTimeString(SelectedColorData().paintTimeInSeconds));
}

// On a copy, so that a preview never reaches the car or a save.
void CarPainter::DressModel(const std::string& colorKey) const {
    const CarPtr copy = carData->ShallowCopy();
    copy->colorKey = colorKey;
    if (CarModel* model = CarView::Instance().CurrentModel()) model->Repaint(*copy);
}

const PaintColor& CarPainter::SelectedPaint() const {
    return carData->GetCarType().availableColors.at(selectedIndex);
}

// One index serves the car type's colours and this economy table, so both must list the paints in
// the same order, and the table must be at least as long.
const ColorData& CarPainter::SelectedColorData() const {
    return EconomyManager::Data().colorData.at(selectedIndex);
}

void CarPainter::PreviewColor(int index) {
    // Counts changes and not presses: starting at 0, pressing 2, 2 and 3 adds two.
    if (std::exchange(selectedIndex, index) != index) ++previewsCount;
    DressModel(SelectedPaint().name);
    MarkSwatches();
    SetCarLabels();
}

void CarPainter::ApplyColor() {
    const std::int64_t missing = currentPaintPrice - InventoryManager::Profile().softCurrency;
    if (missing > 0) return DialogWindow::Instance().ShowInsufficientFunds(static_cast<int>(missing), "CarPaint");

    AudioManager::Play("carBought");
    Wallet::Instance().SpendSoftCurrency(currentPaintPrice);
    // Gathered before StartPainting touches the record, so the report holds the colour and the
    // value from before the job.
    const CarPaintInfo report{.previousColor = carData->colorKey,
                              .newColor = SelectedPaint().name,
                              .previousMarketPrice = carData->MarketValue(),
                              .newMarketPrice = MarketValueInColor(*carData, SelectedPaint().name)};
    carData->StartPainting(SelectedColorData(), SelectedPaint().name);
    SetPanelState(0);
    InventoryManager::Instance().CheckIfAnyCarIsPainting();
    InventoryManager::SaveProfile();
    AnalyticsManager::Instance().LogCarPaint(report);
}

// Looks at the clock ten times a second. If the time is already up when the panel opens, the loop
// is skipped and the car is asked at once to finish the job.
Routine CarPainter::ShowProgress() {
    CarView::Instance().ShowPaintingAnimation(SelectedPaint().rgb, /*showSpray=*/true);
    for (int left = 0; (left = carData->GetPaintingTimeLeftInSeconds()) > 0;) {
        // The bar starts at 5% so that a new job is visible: half way through, it stands at 0.525.
        layout.paintingSlider->SetValue(Lerp(kLeastSliderValue, 1.0f, PaintingProgress(*carData)));
        layout.sliderValueText->SetText(Utility::GetTimeString(left));
        layout.speedUpGemsButton->SetPrice(RepaintSpeedUpGems(left));
        co_await GameSeconds(0.1f);
    }
    carData->CheckIfPaintingReady();
}

// The price is worked out anew from the seconds left at the press, so it can be lower than the one
// last drawn on the button.
void CarPainter::SpeedUpButton() {
    const int secondsLeft = carData->GetPaintingTimeLeftInSeconds();
    const int price = RepaintSpeedUpGems(secondsLeft);
    const int missing = price - InventoryManager::Profile().premiumCurrency;
    if (missing > 0) return DialogWindow::Instance().ShowInsufficientGems("CarPaintSpeedUp", missing);

    AudioManager::Play("carBought");
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = price, .type = "SpeedUp", .time = secondsLeft, .id = carData->newPaintColor});
    // Moving the finish time to now lets the job end through the same check as one that ran its
    // full time, so the panel needs no second way of finishing.
    carData->finishPaintTime = DateTime::Now().ToBinary();
    carData->CheckIfPaintingReady();
    InventoryManager::SaveProfile();
}

void CarPainter::OnPaintingFinished() {
    hasFinishedRepaint = true;
    CarView::Instance().HidePaintingAnim();
    CarView::Instance().StartCarRotationAnimation();
    SetPanelState(0.3f);
    layout.priceBeforeText->PunchScale(0.25f, 0.5f, 4);
    AudioManager::Play("sprayPaint");
}

void CarPainter::TryStartTutorial() {
    PlayerProfile& profile = InventoryManager::Profile();
    if (profile.paintingTutorialFinished || carData->isPainting) return;
    // Set before the first step runs, so an introduction left half way is not offered again.
    profile.paintingIntroduced = profile.paintingTutorialFinished = true;

    std::vector<Step>& steps = paintingTutorial->steps;
    steps.at(kBeforeChoice).closePopupCallback = whileOpen.Guard([this] { PointAtSwatches(); });
    steps.at(kChoice).closePopupCallback = whileOpen.Guard([this] { MakeRepaintFree(); });
    steps.at(kGift).closePopupCallback = whileOpen.Guard([this] { GiveSpeedUpGems(); });
    paintingTutorial->RunTutorialStep();
}

void CarPainter::PointAtSwatches() {
    // The car's own colour is left out: choosing it would leave the next step without a button to press.
    const std::optional<int> worn = carData->GetCarType().FindColorIndex(carData->colorKey);
    std::vector<Handle<Widget>>& offered = paintingTutorial->steps.at(kChoice).objectsToHighlight;
    for (const int index : kSuggestedSwatches) {
        if (index != worn) offered.emplace_back(*colorButtons.at(index));
    }
    // In the last of them, so that it is lifted over the dimmer and over the others.
    HandForTutorial& hand = offered.back()->Add<HandForTutorial>();
    hand.SetRotation(55);
    std::vector<Vec2> stops;
    stops.reserve(offered.size());
    // The hand is a child of the last swatch, so its stops are measured from that swatch's centre.
    // Swatches at x 100, 300 and 500 give -400, -200 and 0.
    for (const Handle<Widget>& swatch : offered)
        stops.push_back(swatch->CanvasCenter() - offered.back()->CanvasCenter());
    hand.SetMultiPosAnim(stops, 0.4f);
    tutorialHand = hand;
}

// ApplyColor charges currentPaintPrice, so the zero makes the job free as well as the label. It
// has to come after the colour is chosen, because SetCarLabels would restore the normal price.
void CarPainter::MakeRepaintFree() {
    if (tutorialHand) tutorialHand->Destroy();
    currentPaintPrice = 0;
    layout.repaintPriceLabel->SetText("FREE");
}

// Gives what SpeedUpButton would charge at this moment. The price never rises as time runs down,
// so the gift still covers it when the button is pressed later.
void CarPainter::GiveSpeedUpGems() {
    const int gems = RepaintSpeedUpGems(carData->GetPaintingTimeLeftInSeconds());
    RewardHelper::ShowPremiumCurrency(gems, carPreview);
    AudioManager::Play("reward");
    Wallet::Instance().AddPremiumCurrency(gems);
    // A slow reader may find the job done already.
    if (carData->isPainting) paintingTutorial->RunTutorialStep();
}

}  // namespace torvane
