/*
 * Switches the selling screen between the list of cars and the negotiation over one of them, and
 * carries out what the slider reports. SetState draws either view from the current client and
 * selectedCar, and Negotiate sets the car before calling it. The answer to an offer comes back as
 * an event to SellSelectedCar or ClientRefused, which close the visit through EndVisit once it is
 * over and let a timer bring the list back. Cards read filteredCarDatas by index, so a change to
 * that vector needs a reload after it.
 */
#include "trading/selling/bartering_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "platform/runtime/saturating.h"
#include "platform/widgets/recycling_list.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/new_client_countdown.h"
#include "trading/clients/selling_hooks.h"
#include "trading/sell_chance/bartering_algorithm.h"
#include "trading/selling/attempts_counter.h"
#include "trading/selling/bartering_car_card.h"
#include "trading/selling/bartering_slider.h"
#include "trading/selling/client_requirements_car_panel.h"
#include "trading/selling/financial_info.h"
#include "trading/selling/negotiations_summary.h"
#include "trading/selling/spinner_panel.h"
#include "ui/rewards/reward_helper.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using Card = BarteringCarListObjectNew;

constexpr float kPriceDropAfterRefusal = 0.1f;
constexpr float kSummarySeconds = 3;

bool IsCampaignActive() {
    return InventoryManager::Profile().campaignData.isActive;
}

}  // namespace

// The slider takes references into the layout, so layout has to stay declared before slider in the
// class: members are built in the order of declaration.
BarteringWindow::BarteringWindow()
    : layout(BuildBarteringLayout(*this)), slider(&Add<BarteringSlider>(layout.offer, *layout.spinner)) {}

void BarteringWindow::Initialize() {
    Window::Initialize();
    BindButtons();
    BindCarList();
    slider->OfferPriceChanged.Subscribe(*this, [this](int price) { layout.offer.financialInfo->ShowPrice(price); });
    slider->offerAccepted.Subscribe(*this, std::bind_front(&BarteringWindow::SellSelectedCar, this));
    slider->offerRefused.Subscribe(*this, std::bind_front(&BarteringWindow::ClientRefused, this));
}

void BarteringWindow::BindButtons() {
    layout.reject->OnClick(*this, [this] { Reject(); });
    layout.changeCar->OnClick(*this, [this] { SetState(true); });
    layout.advertising->OnClick(*this, [] { AdvertisingPanel::Instance().Show(); });
    layout.carMarket->OnClick(*this,
                              [] { UIManager::Instance().SetView(UIManager::View::Auctions, "BarteringButton"); });
    // From the default or the ascending order a press leads to descending, so the first press puts
    // the best matches on top.
    layout.filter->sortButton->OnClick(*this, [this] {
        SortOffers(currentSortState == SortState::Descending ? SortState::Ascending : SortState::Descending);
        ReloadCarsList();
        layout.carList->ScrollTo(0);
    });
}

void BarteringWindow::BindCarList() {
    layout.carList->SetSource<Card>(
        [this](Widget& parent) -> Card& {
            Card& card = parent.Add<Card>();
            // The car is read from the card at the moment of the tap, because the same card can be
            // given another car by the second callback.
            card.chosen.Subscribe(*this, [this, &card] { Negotiate(card.Car()); });
            return card;
        },
        [this](Card& card, int index) { card.Show(filteredCarDatas[index], index); });
}

void BarteringWindow::OnWillShow() {
    Window::OnWillShow();
    layout.spinner->Hide(true, 0, false);
    layout.filter->ResetToDefault();
    // The sort state is reset before ShowCars, which sorts again by the current state. In the
    // default state the cars keep the order in which the profile holds them.
    SortOffers(SortState::Default);
    ShowCars(InventoryManager::Profile().cars);
    if (const ClientPtr client = BarteringManager::CurrentClient()) {
        PresentClient(*client, false);
    } else {
        layout.filter->LockSortButton(true);
        ClearFloor();
        HideClient();
    }
    SetState(true);

    BarteringManager& manager = BarteringManager::Instance();
    // These subscriptions belong to whileShown and not to the window, since this method runs at
    // each opening and would otherwise add another set of handlers every time.
    manager.clientFilled.Subscribe(whileShown, [this](const ClientPtr& client) { OnClientFilled(client); });
    manager.nextClientCountdownChanged.Subscribe(whileShown,
                                                 [this](int seconds) { layout.countdown->ChangeCountdown(seconds); });
    layout.filter->ValueChanged.Subscribe(whileShown, [this](const std::vector<CarPtr>& cars) { ShowCars(cars); });
    InventoryManager::Instance().carsChanged.Subscribe(whileShown, [this](int) {
        ShowCars(layout.filter->FilteredCars());
        // The counter and the empty garage sign are refreshed just while the list is open. During
        // a negotiation SetState(true) would drop the selected car, hide the summary and cancel
        // the timed return.
        if (isCarSelection) SetState(true);
    });
}

void BarteringWindow::OnShown() {
    Window::OnShown();
    const ClientPtr client = BarteringManager::CurrentClient();
    // Covers a unique client who was already waiting when the window opened; OnClientFilled covers
    // one who arrives while it is open.
    if (client && client->isUnique) Hooks<UniqueClientHooks>().StartTutorial();
}

void BarteringWindow::OnWillHide() {
    Window::OnWillHide();
    // Walking away does not take an offer back, and the car must be gone before another screen can touch it.
    slider->SpeedUpClientDecision();
    layout.spinner->Hide(true, 0, false);
    // Killed after the decision above, because an offer settled there can itself start this timer
    // through ReturnToListSoon.
    returnToList.Kill();
}

void BarteringWindow::OnClientFilled(const ClientPtr& client) {
    // Without a client there is no match rate to sort by, so the sort button is locked and the
    // rest of the screen stays as it is.
    if (!client) return layout.filter->LockSortButton(true);
    SortOffers(SortState::Default);
    PresentClient(*client, true);
    AudioManager::Play("newClient");
    SetState(true);
    if (client->isUnique) Hooks<UniqueClientHooks>().StartTutorial();
}

void BarteringWindow::PresentClient(const ClientData& client, bool isNewClient) {
    layout.countdown->Hide();
    layout.emptyFloor->SetActive(false);
    layout.filter->LockSortButton(false);
    layout.requirements->Show(client);
    layout.client->InitialState(client.budget, isNewClient);
    layout.reject->SetInteractable(true);
}

void BarteringWindow::ClearFloor() {
    layout.client->Hide();
    layout.emptyFloor->SetActive(true);
}

void BarteringWindow::SetState(bool showsCarSelection) {
    const ClientPtr client = BarteringManager::CurrentClient();
    // A negotiation needs both a client and a car. A request for it without one of them falls back
    // to the list, which is why the code after the early return can dereference both.
    isCarSelection = showsCarSelection || !client || !selectedCar;
    layout.carSelection->SetActive(isCarSelection);
    layout.negotiation->SetActive(!isCarSelection);
    // Counts the whole garage and not the filtered list, so a filter that matches nothing does not
    // show the empty garage sign.
    const std::size_t carCount = InventoryManager::Profile().cars.size();
    layout.carCounter->SetText(std::to_string(carCount) + (carCount == 1 ? " car" : " cars"));
    layout.requirements->SetActive(client != nullptr);
    layout.emptyGarage->SetActive(carCount == 0 && !IsTutorialRunning());

    if (isCarSelection) {
        // Going to the list ends whatever the negotiation left behind: a timed return still to
        // come, the chosen car and the summary banner.
        returnToList.Kill();
        selectedCar = nullptr;
        layout.summary->HideSummary();
        return ReloadCarsList();
    }
    layout.offeredCar->Show(selectedCar, 0);
    layout.offeredCar->CompareWith(client.get());
    layout.offer.attempts->Show(*client);
    // The panel gets the paid value and the budget before the slider is set up, since ShowPrice
    // measures each price from the slider against them.
    layout.offer.financialInfo->Show(*selectedCar, *client);
    slider->SetParameters(client, selectedCar);
    AnalyticsManager::Instance().LogClientViewEvent();
}

void BarteringWindow::Negotiate(CarPtr car) {
    // An offer waiting for its answer is settled against the car on the card, so another car must
    // not take its place until then.
    if (slider->IsOfferPending()) return;
    selectedCar = std::move(car);
    SetState(false);
}

// Runs from the timer of ReturnToListSoon as well. If the list is already open there is nothing to
// do, and if a client is present by now the floor is left to them. Otherwise the floor is cleared
// and, outside a campaign, the countdown appears.
void BarteringWindow::BackToListButton() {
    if (isCarSelection) return;
    SetState(true);
    AudioManager::Play("click");
    if (BarteringManager::CurrentClient()) return;
    ClearFloor();
    if (!IsCampaignActive()) layout.countdown->Show();
}

void BarteringWindow::HideClient() {
    // Reject calls this a second later, when the player may have moved on to another view.
    if (UIManager::Instance().CurrentView() != UIManager::View::Bartering) return;
    if (!BarteringManager::CurrentClient() && !IsCampaignActive()) {
        ClearFloor();
        if (!IsTutorialRunning()) layout.countdown->Show();
    }
    SortOffers(SortState::Default);
    SetState(true);
}

// Replaces the list and applies the current sort to it, so a change of filter keeps the order that
// the player chose.
void BarteringWindow::ShowCars(std::vector<CarPtr> cars) {
    filteredCarDatas = std::move(cars);
    SortOffers(currentSortState);
    ReloadCarsList();
    layout.carList->ScrollTo(0);
}

// Sorting by rate needs a client; without one the method returns and leaves both the order and the
// state alone. The default state reorders nothing: the cars stay as they are until ShowCars brings
// a new list.
void BarteringWindow::SortOffers(SortState sortState) {
    if (sortState != SortState::Default) {
        const ClientPtr client = BarteringManager::CurrentClient();
        if (!client) return;
        // The sort is ascending by key, so a negative sign turns it round: rates 0.4 and 0.9
        // become -0.4 and -0.9, and the 0.9 car comes first. Being stable, it keeps cars with
        // equal rates in their earlier order.
        const float sign = sortState == SortState::Ascending ? 1 : -1;
        std::ranges::stable_sort(filteredCarDatas, {},
                                 [&](const CarPtr& car) { return sign * Utility::GetMatchRate(*car, *client); });
    }
    currentSortState = sortState;
    layout.filter->ShowSortState(sortState);
}

void BarteringWindow::ReloadCarsList() {
    layout.carList->Reload(filteredCarDatas.size());
}

Widget* BarteringWindow::FirstCard() const {
    return layout.carList->CellAt(0);
}

// The rates on the cards belong to the client who has just left, so the cards in the list and the
// one on offer are compared with nobody.
void BarteringWindow::HideMatchGauges() {
    for (Card* card : layout.carList->FindAll<Card>()) card->CompareWith(nullptr);
    layout.offeredCar->CompareWith(nullptr);
}

// Handles an accepted offer. The progress report and the summary use the car while it is still in
// the garage, and SellCar comes after them. The visit is closed last, and the run of failed
// negotiations starts again from 0.
void BarteringWindow::SellSelectedCar(int price, bool inFirstTry, bool matchesClientNeedsPerfectly) {
    const CarPtr car = layout.offeredCar->Car();
    RewardHelper::ShowSoftCurrency(price, *layout.offer.sellChance);
    SellProgressParameters sale(car, price);
    sale.inFirstTry = inFirstTry;
    sale.matchesClientNeedsPerfectly = matchesClientNeedsPerfectly;
    Hooks<CareerHooks>().ReportProgress(ChallengeType::Sell, sale);

    layout.client->ClientLeftHappy();
    layout.summary->ShowSummary(true, car.get(), price);
    ReturnToListSoon();
    layout.filter->ResetToDefault();
    InventoryManager::Instance().SellCar(car, price, false);
    EndVisit(true);
    InventoryManager::Profile().negotiationsFailedConsecutively = 0;
}

// Counts the refusal first, then compares it with the limit. With a limit of three, the first and
// second refusal leave room for another offer, and the third ends the visit. A client must be
// present, as the pointer is used without a check.
void BarteringWindow::ClientRefused(ClientComponent::Reason reason) {
    PlayerProfile& profile = InventoryManager::Profile();
    const ClientPtr client = BarteringManager::CurrentClient();
    AddSaturating(client->refusals, 1);
    layout.offer.attempts->Show(*client);
    if (client->refusals < ClientData::kMaxOffers) {
        // The order matters: SetLastPrice caps the slider at its current price, so the price has
        // to drop first. The next offer then starts at the lowered price and cannot go above it.
        slider->DecreasePriceByPercent(kPriceDropAfterRefusal);
        slider->SetLastPrice();
        layout.client->ClientRefused(reason);
        AddSaturating(profile.clientRefusals, 1);
        return;
    }
    layout.client->ClientLeftUnhappy();
    EndVisit(false);
    layout.summary->ShowSummary(false, nullptr, 0);
    ReturnToListSoon();
    HideMatchGauges();
    AudioManager::Play("carRejected");
    AddSaturating(profile.negotiationsFailedConsecutively, 1);
}

// Sends the client away without a sale. This is ignored while an offer waits for its answer, which
// would otherwise reach a client who is gone. The floor is cleared a second later, except in a
// tutorial.
void BarteringWindow::Reject() {
    if (slider->IsOfferPending() || !BarteringManager::CurrentClient()) return;
    AnalyticsManager::Instance().LogClientRejectedEvent();
    AudioManager::Play("rejectClient");
    layout.client->ClientLeftNeutral();
    EndVisit(false);
    HideMatchGauges();
    if (!IsTutorialRunning()) whileShown.After(1, [this] { HideClient(); });
}

// Shared by a sale, a last refusal and a rejection. The slider and the reject button are switched
// off so that no further offer or rejection can be aimed at the client being reset.
void BarteringWindow::EndVisit(bool wasCarSold) {
    slider->Disable();
    layout.reject->SetInteractable(false);
    BarteringManager::Instance().ResetClient(0, wasCarSold, false);
}

void BarteringWindow::ReturnToListSoon() {
    // The timer is kept in a member so that SetState and OnWillHide can cancel it. In a tutorial
    // no timer starts, and the summary stays until something else calls for the list.
    if (!IsTutorialRunning()) returnToList = AfterGameSeconds(kSummarySeconds, [this] { BackToListButton(); });
}

}  // namespace torvane
