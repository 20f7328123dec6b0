/*
 * Fills car cards with a match gauge and comparison marks for the waiting client, and decides
 * whether a tapped car may be offered. Show refreshes a list card, and a tap then either raises
 * chosen or puts up a short notice with the reason. The notice hides after three seconds, or as
 * soon as the card takes another car.
 */
#include "trading/selling/bartering_car_card.h"

#include "core/analytics/analytics_manager.h"
#include "platform/kit/kit.h"
#include "trading/clients/bartering_manager.h"
#include "trading/selling/match_gauge.h"

namespace torvane {
namespace {

constexpr const char* kCannotSellPopupName = "DisabledDuringPainting";
constexpr float kCannotSellSeconds = 3;

bool IsBeingPainted(const CarData& car) {
    return car.isPainting && !car.isUnique;
}

// A unique client wants a unique car of the requested style; any other client considers every
// ordinary car, whatever its style.
bool WouldConsider(const ClientData& client, const CarData& car) {
    return car.isUnique == client.isUnique && (!car.isUnique || car.style == client.requestedCar->style);
}

}  // namespace

void BarteringLargeCarPanel::Awake() {
    layout = BuildCarCard(*this, {.showsPaidValue = true, .tappable = tappable});
    matchGauge = &layout.footer->Add<MatchGauge>();
}

void BarteringLargeCarPanel::CompareWith(const ClientData* client) {
    if (client && carData) {
        matchGauge->ShowMatchRate(carData.get(), client);
        carSpecifications.CompareWithOtherCar(*client->requestedCar);
    } else {
        matchGauge->Hide();
        carSpecifications.HideCompareIcons();
    }
}

void BarteringCarListObjectNew::Awake() {
    // Builds the layout to which the lines below add their widgets, so it must come first.
    BarteringLargeCarPanel::Awake();
    layout.button->OnClick(*this, [this] { OnTapped(); });
    paintingIndicator = &kit::Pill(*layout.picture, "PAINTING", theme::kWarm, theme::kWhite);
    paintingIndicator->At(anchor::kTopLeft, {12, 12});
    cannotSellInfo = &kit::Strong(*layout.card, {}).Tint(theme::kWhite).Centered();
    cannotSellInfo->At(anchor::kCenter).Floating().Padding({44, 30}).Background(theme::kInk, kRound).Inactive();
}

void BarteringCarListObjectNew::Show(CarPtr car, int listIndex) {
    // Compared before the base class takes the new car, so that a notice about the previous one
    // does not linger on the card.
    if (car != carData) HideCannotSellInfo();
    CarListPanel::Show(std::move(car), listIndex);
    layout.button->Named("sell-car-" + std::to_string(listIndex));
    paintingIndicator->SetActive(IsBeingPainted(*carData));
    CompareWith(BarteringManager::CurrentClient().get());
}

void BarteringCarListObjectNew::OnTapped() {
    const ClientPtr client = BarteringManager::CurrentClient();
    // Ignoring taps while the notice is up keeps it to one timer and one logged opening.
    if (!client || cannotSellInfo->IsActive()) return;
    if (carData->isPainting) return ShowCannotSellInfo("You cannot sell this car during painting");
    if (!WouldConsider(*client, *carData)) return ShowCannotSellInfo("You cannot sell this car to this client");
    chosen.Raise();
}

void BarteringCarListObjectNew::ShowCannotSellInfo(std::string text) {
    cannotSellInfo->SetText(std::move(text));
    cannotSellInfo->SetActive(true);
    cannotSellInfo->SetScale(0);
    cannotSellInfo->TweenScale(1, 0.25f).Eased(Ease::OutBack);
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kCannotSellPopupName});
    infoHiding = AfterGameSeconds(kCannotSellSeconds, [this] { HideCannotSellInfo(); });
}

void BarteringCarListObjectNew::HideCannotSellInfo() {
    if (!cannotSellInfo->IsActive()) return;
    // Stops a timer still pending when the card changes car, which would otherwise cut the next
    // notice short.
    infoHiding.Kill();
    cannotSellInfo->SetActive(false);
    AnalyticsManager::Instance().LogPopupExit(kCannotSellPopupName);
}

}  // namespace torvane
