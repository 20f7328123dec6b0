/*
 * Plays a haggle as a chat between the player and the seller of a map car, and sells the car for
 * cash, or a unique one for gems. Show() resets everything for one car; a regular car then runs
 * through a chain of routines: greeting, first ask, and one TryNegotiate() for each press of the
 * bargain button. Haggle holds the prices, and the popup only displays and charges them. The phase
 * tells OnEnable() which routine to start again after an interruption, and Waiting means that
 * there is none. Hide() fades the card out before it deactivates the popup.
 */
#include "map/haggling/negotiations_popup_v2.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "map/cars/map_car.h"
#include "map/haggling/haggling_config.h"
#include "map/town/map_hooks.h"
#include "map/town/map_manager.h"
#include "map/window/map_window.h"
#include "platform/json/config.h"
#include "trading/clients/character.h"
#include "trading/purchase/car_purchase_popup.h"
#include "ui/car_view/car_imager.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr const char* kPopupName = "MapNegotiationsPopup";
constexpr float kCloseSeconds = 0.2f;
constexpr float kMoodSeconds = 0.3f;
constexpr float kButtonPunch = -0.1f, kBubblePunch = 0.1f;
// The share of its market value that a unique car counts as having cost, for the profit of its sale.
constexpr float kUniquePaidShare = 0.7f;

void Report(const std::string& name, const std::string& value) {
    AnalyticsManager::Instance().LogCustomEvent(name, value);
}

// The scale is reset because a punch that is killed halfway would leave the widget at an odd size,
// and the next one would start from there.
void Punch(Widget& widget, float amount) {
    widget.KillTweens();
    widget.SetScale(1);
    widget.PunchScale(amount, 0.3f);
}

void Press(Widget& button) {
    MapManager::Instance().EnableBulletTime(false);
    Punch(button, kButtonPunch);
}

// Picks a random line, so the list must not be empty, and replaces every placeholder in it. The
// search restarts at the front each time and ends because the inserted markup does not contain the
// placeholder.
std::string LineWithPrice(const std::vector<std::string>& lines, int price) {
    constexpr std::string_view kPlaceholder = MapClientConfigV2::kPricePlaceholder;
    const std::string priceText = "<color=#3FFF00><size=30><b>" + Utility::FormatPrice(price) + "</b></size></color>";
    std::string line = Rng().Pick(lines);
    for (size_t at = line.find(kPlaceholder); at != std::string::npos; at = line.find(kPlaceholder)) {
        line.replace(at, kPlaceholder.size(), priceText);
    }
    return line;
}

void Say(const ChatBubble& bubble, std::string line) {
    bubble.frame->SetActive(true);
    bubble.text->SetText(std::move(line));
    Punch(*bubble.frame, kBubblePunch);
}

// Returns after `seconds`, which the cycles must fit into.
Routine TypeDots(ChatBubble bubble, int cycles, float seconds) {
    // Three cycles in 0.95 seconds show nine steps, from one dot to three and over again, in 0.9
    // seconds and then wait for the remaining 0.05.
    constexpr float kDotSeconds = 0.1f;
    bubble.frame->SetActive(true);
    for (int dot = 0; dot < cycles * 3; ++dot) {
        bubble.text->SetText(std::string(dot % 3 + 1, '.'));
        co_await RealSeconds(kDotSeconds);
        seconds -= kDotSeconds;
    }
    co_await RealSeconds(seconds);
}

}  // namespace

NegotiationsPopupV2::NegotiationsPopupV2(MapWindow& mapWindow)
    : mapWindow(mapWindow), config(Config<HagglingConfig>()), layout(BuildNegotiationsLayout(*this)) {
    SetActive(false);
    layout.bargain->OnClick(*this, [this] { BargainButton(); });
    layout.buy->OnClick(*this, [this] { BuyButton(); });
    layout.buyGems->OnClick(*this, [this] { BuyGemsButton(); });
    layout.ok->OnClick(*this, [this] { OkButton(); });
    layout.close->OnClick(*this, [this] { CloseButton(); });
}

// Does nothing without a map car that has car data. It may be called while the popup is still open
// or fading out for another car.
void NegotiationsPopupV2::Show(MapCar* mapCar) {
    if (!mapCar || !mapCar->carData) return;
    // A close that is still pending would deactivate the popup under the new car, and a routine
    // still running would go on talking about the old one.
    closing.Kill();
    chat.CancelAll();
    // Has to come before SetActive(), since OnEnable() restarts any other phase and would do so
    // for a haggle that is gone.
    phase = Phase::Waiting;
    currentMapCar = mapCar;
    car = mapCar->carData;
    haggle.reset();
    SetActive(true);
    SetInteractable(true);
    SlideIn();
    mapWindow.ShowFloatingElements(false);

    layout.ShowPanels(car->isUnique);
    layout.emojiMadParticle->Clear();
    ShowButtons(!mapCar->isDisabledForBuying);
    car->isUnique ? ShowUniqueCar() : ShowRegularCar();

    PlayerProfile& profile = InventoryManager::Profile();
    layout.noSlotsAlert->SetActive(profile.GetCarsCountInGarage(car->style) >=
                                   profile.GetGarageData(car->style)->slots);
    // Only a notice: the player can still haggle, and CheckFreeSlot() asks again before a
    // purchase.
    if (!Garages::Instance().HasEmptySlot(car->style)) DialogWindow::Instance().ShowNoSlotsPopup(car->style);

    Shown.Raise();
    Report("map-bartering-show", fmt::format("{}-{}", car->isUnique ? "unique" : "regular", NameOf(car->style)));
    AnalyticsManager::Instance().LogPopupOpen({.popupName = kPopupName});
}

// A phase that was cut off while the popup was out of sight starts again.
void NegotiationsPopupV2::OnEnable() {
    Widget::OnEnable();
    if (phase == Phase::Waiting) return;
    mapWindow.ShowFloatingElements(false);
    if (phase == Phase::Try) {
        // The try was counted when the button was pressed and has no answer yet, so StartTry()
        // would count it twice. Only the offer moves, by a further step from the second try on.
        haggle->RaiseOffer();
        chat.StartRoutine(TryNegotiate());
    } else {
        chat.StartRoutine(phase == Phase::Greeting ? GreetAndAwaitAsk() : InitialClientResponse());
    }
}

void NegotiationsPopupV2::OnDisable() {
    Widget::OnDisable();
    // The phase is left as it is, because OnEnable() needs it to pick up the chat.
    chat.CancelAll();
}

void NegotiationsPopupV2::ShowRegularCar() {
    // The exchange reads the old flag and sets it in one go, so only the first regular car ever
    // shown gets the introductory haggle. Unique cars do not come through here and leave the flag
    // alone.
    const bool isFirstInteraction = !std::exchange(InventoryManager::Profile().mapNegotiationsIntroduced, true);
    haggle.emplace(config, car->MarketValue(), isFirstInteraction);

    layout.carName->SetText(car->carName);
    layout.carYear->SetText(std::to_string(car->yearOfProduction));
    layout.marketPrice->SetText(Utility::FormatPrice(car->MarketValue()));
    layout.style->SetText(std::string(NameOf(car->style)));
    layout.engine->SetText(std::string(NameOf(car->engine)));
    layout.transmission->SetText(std::string(NameOf(car->transmission)));
    layout.mileage->SetText(Utility::FormatToNumberWithCommas(static_cast<float>(car->mileage)));
    layout.clientAvatar->SetClient(currentMapCar->clientSpriteIndex);
    layout.clientEmotionsSlider->KillTweens();
    // No try has started yet, so this shows the odds of the first one: a refusal chance of 0.2
    // puts the slider at 0.8.
    layout.clientEmotionsSlider->TweenValue(haggle->Outlook(), kMoodSeconds);
    layout.playersResponse.frame->SetActive(false);
    layout.responseMessage.frame->SetActive(false);
    layout.buy->SetText("BUY");
    // The buttons stay off until InitialClientResponse() has named the first ask.
    EnableBargainAndBuy(false);

    // A car that was bargained over or bought before gets a refusal at once. Returning before the
    // phase is set keeps it at Waiting, so OnEnable() starts no chat.
    if (currentMapCar->isDisabledForBuying) return Refuse();
    // Set before the chat begins, so an interruption during the hint or the dots resumes with the
    // greeting itself.
    phase = Phase::Greeting;
    if (isFirstInteraction) {
        Hooks<MapInterfaceHooks>().ShowAssistantHint("Try to bargain the price, and make yourself a nice deal!",
                                                     chat.Guard([this] { chat.StartRoutine(OpeningChat(0)); }));
    } else {
        chat.StartRoutine(OpeningChat(0.1f));
    }
}

void NegotiationsPopupV2::ShowUniqueCar() {
    // Kept in a member so that BuyGemsButton() charges the very number shown on the button. No
    // haggle is created for a unique car, so code that uses it must stay on the regular path.
    gemPrice = EconomyManager::CashToGems(car->MarketValue());
    layout.buyGems->SetText(std::to_string(gemPrice));
    layout.uniqueCarName->SetText(car->carName);
    layout.uniqueMarketPrice->SetText(Utility::FormatPrice(car->MarketValue()));
    const CarSpecification* model = car->GetSpecification();
    layout.uniqueCarInfo->SetText(model ? model->GetDescription(*car) : "");
    CarImager::Instance().SetSprite(layout.carRender, car);
}

// Leaves one of three sets: bargain and buy for a regular car, gems for a unique one, or OK alone
// when the car can't be bought.
void NegotiationsPopupV2::ShowButtons(bool canBuy) {
    layout.bargain->SetActive(canBuy && !car->isUnique);
    layout.buy->SetActive(canBuy && !car->isUnique);
    layout.buyGems->SetActive(canBuy && car->isUnique);
    layout.ok->SetActive(!canBuy);
}

void NegotiationsPopupV2::EnableBargainAndBuy(bool enabled) {
    layout.bargain->SetInteractable(enabled);
    layout.buy->SetInteractable(enabled);
}

void NegotiationsPopupV2::ShowAsk() {
    layout.buy->SetText("BUY " + Utility::FormatPrice(haggle->ClientsPrice()));
}

void NegotiationsPopupV2::SlideIn() {
    Widget& card = *layout.card;
    // Stops the fade of an earlier Hide(), which would otherwise pull against the entrance.
    card.KillTweens();
    card.SetAlpha(0);
    card.SetPosition({0, 160});
    card.TweenAlpha(1, 0.15f);
    card.TweenPosition({0, 0}, 0.3f).Eased(Ease::OutBack);
}

void NegotiationsPopupV2::Hide(bool withBackToMap) {
    if (withBackToMap) MapManager::Instance().BackToMap(true);
    // Cleared first, so that a popup on its way out has no chat to resume.
    phase = Phase::Waiting;
    if (closing.IsPlaying()) return;
    // Scheduled even if the popup is inactive, because Deactivate() also brings back the map's
    // floating elements. A second call during these 0.2 seconds stops at the check above and does
    // not restart the fade.
    closing = After(kCloseSeconds, [this] { Deactivate(); });
    if (!IsActive()) return;
    Hooks<MapTutorialHooks>().HideTutorialDialog();
    chat.CancelAll();
    SetInteractable(false);
    layout.card->KillTweens();
    layout.card->TweenAlpha(0, kCloseSeconds);
    layout.card->TweenPosition({0, 120}, kCloseSeconds).Eased(Ease::InQuad);
}

void NegotiationsPopupV2::Deactivate() {
    // Logged before SetActive(false), after which the check would fail. An inactive popup logs no
    // exit.
    if (IsActive()) AnalyticsManager::Instance().LogPopupExit(kPopupName);
    SetActive(false);
    mapWindow.ShowFloatingElements(true);
}

Routine NegotiationsPopupV2::OpeningChat(float delay) {
    const bool slowly = haggle->IsFirstInteraction();
    co_await RealSeconds(delay);
    Say(layout.playersResponse, "");
    // The introductory haggle types 18 steps in 1.8 of its 2 seconds, the others 9 steps in 0.9 of
    // 1 second.
    co_await TypeDots(layout.playersResponse, slowly ? 6 : 3, slowly ? 2 : 1);
    co_await GreetAndAwaitAsk();
}

Routine NegotiationsPopupV2::GreetAndAwaitAsk() {
    Say(layout.playersResponse, Rng().Pick(config.mapClientConfigV2.playersInitialMessages));
    // From here on an interruption resumes with the seller's reply, so the greeting is not said
    // twice.
    phase = Phase::FirstAsk;
    co_await RealSeconds(haggle->IsFirstInteraction() ? 2 : 0.7);
    co_await InitialClientResponse();
}

Routine NegotiationsPopupV2::InitialClientResponse() {
    // The bubble may still have the color of the last refusal or acceptance.
    layout.responseMessage.SetColor(kClientDefaultMessageColor);
    co_await TypeDots(layout.responseMessage, 3, 0.95f);
    co_await RealSeconds(0.1);
    Say(layout.responseMessage, LineWithPrice(config.mapClientConfigV2.initialMessages, haggle->ClientsPrice()));
    // The chat has caught up, and from now on the popup waits for the player. The price is put on
    // the button before it can be pressed.
    phase = Phase::Waiting;
    ShowAsk();
    EnableBargainAndBuy(true);
}

void NegotiationsPopupV2::BargainButton() {
    Press(*layout.bargain);
    // The try is counted here and not in TryNegotiate(), which OnEnable() may run again for the
    // same try.
    haggle->StartTry();
    layout.clientEmotionsSlider->KillTweens();
    layout.clientEmotionsSlider->TweenValue(haggle->Outlook() + Rng().Range(-0.01f, 0.0f), kMoodSeconds);
    // The mark stays on the map car, so closing the card and opening it again does not start a new
    // haggle. The current one goes on, since the mark is read only when a car is shown.
    if (currentMapCar) currentMapCar->isDisabledForBuying = true;
    chat.StartRoutine(TryNegotiate());
}

Routine NegotiationsPopupV2::TryNegotiate() {
    // Until the dots are done no answer has been rolled, so a cut here can be replayed without
    // moving the ask.
    phase = Phase::Try;
    Say(layout.playersResponse, LineWithPrice(config.mapClientConfigV2.playersMessages, haggle->PlayersPrice()));
    EnableBargainAndBuy(false);
    const bool slowly = haggle->IsFirstInteraction();
    if (slowly) Hooks<MapTutorialHooks>().HideTutorialDialog();
    co_await RealSeconds(0.1);
    co_await TypeDots(layout.responseMessage, slowly ? 3 : 2, slowly ? 0.95f : 0.65f);
    // Both lines come before the answer. Once Decide() has moved the ask the try must not be
    // replayed, and Accept() and Refuse() take back buttons that are enabled here.
    phase = Phase::Waiting;
    EnableBargainAndBuy(true);

    // With an ask of 11000, an offer of 6800 and a step of 600, a counter to the first try lowers
    // the ask to 10400. The second try then offers 7400, and an acceptance makes that the ask.
    switch (haggle->Decide()) {
        case Haggle::Answer::Refusal:
            Refuse();
            AudioManager::Play("rejectClient");
            break;
        case Haggle::Answer::CounterOffer:
            CounterOffer();
            AudioManager::Play("placedOffer");
            break;
        case Haggle::Answer::Acceptance:
            Accept();
            AudioManager::Play("offerAccepted");
            break;
    }
}

// Decide() has already lowered the ask, so the line and the button both show the new price.
// Bargain and buy stay enabled for another try.
void NegotiationsPopupV2::CounterOffer() {
    layout.responseMessage.SetColor(kClientDefaultMessageColor);
    Say(layout.responseMessage, LineWithPrice(config.mapClientConfigV2.continueMessages, haggle->ClientsPrice()));
    ShowAsk();
    AudioManager::Play("placedOffer");
}

// Ends the bargaining but not the deal: the ask now equals the player's offer, and the buy button
// shows and charges it.
void NegotiationsPopupV2::Accept() {
    layout.bargain->SetInteractable(false);
    layout.responseMessage.SetColor(kClientAcceptedMessageColor);
    Say(layout.responseMessage, Rng().Pick(config.mapClientConfigV2.acceptMessages));
    ShowAsk();
    Punch(*layout.buy, kButtonPunch);
    layout.buy->ShakeRotation(5, 0.3f);
    Report("map-bartering-client-accepted", std::to_string(haggle->CurrentTry()));
}

// Serves both a lost try and a car that was already marked when it was shown; in the second case
// the reported try is 0. Only OK is left afterwards.
void NegotiationsPopupV2::Refuse() {
    ShowButtons(false);
    layout.responseMessage.SetColor(kClientRefuseMessageColor);
    Say(layout.responseMessage, Rng().Pick(config.mapClientConfigV2.refuseMessages));
    layout.clientAvatar->SetSad();
    layout.clientEmotionsSlider->KillTweens();
    layout.clientEmotionsSlider->TweenValue(0, kMoodSeconds);
    layout.emojiMadParticle->Burst(7);
    AudioManager::Play("rejectClient");
    Report("map-bartering-client-refused", std::to_string(haggle->CurrentTry()));
}

void NegotiationsPopupV2::BuyButton() {
    Press(*layout.buy);
    // The ask as it stands, which is the full opening price if the player never bargained.
    const int price = haggle->ClientsPrice();
    if (const std::int64_t cash = InventoryManager::Profile().softCurrency; cash < price) {
        DialogWindow::Instance().ShowInsufficientFunds(static_cast<int>(price - cash), "Car", "");
        Report("bartering-map-insufficient-funds", "softCurrency");
        return;
    }
    if (!CheckFreeSlot()) return;

    // The price is noted on the car before the inventory takes it over. The 0 is where
    // BuyGemsButton() passes its price in gems.
    car->paidValue = price;
    InventoryManager::Instance().BuyCarFromMap(car, 0);
    // The result may wait behind another popup, and the map may have moved on by the time that it is closed.
    CarPurchasePopup::Instance().Show(car, [mapCar = currentMapCar, bought = car] {
        // The callback holds its own copies of the map car and the car, because the next Show()
        // overwrites the members. If the map car has since been given another car, that one must
        // not be marked as bought.
        if (!mapCar || mapCar->carData != bought) return;
        mapCar->BuyCar();
        if (mapCar->IsPreviewed()) MapManager::Instance().BackToMap(false);
    });
    OnBought(fmt::format("{}-softCurrency", price));
}

void NegotiationsPopupV2::BuyGemsButton() {
    Press(*layout.buyGems);
    if (const int gems = InventoryManager::Profile().premiumCurrency; gems < gemPrice) {
        DialogWindow::Instance().ShowInsufficientGems("UniqueCar", gemPrice - gems);
        Report("bartering-map-insufficient-funds", "premiumCurrency");
        return;
    }
    if (!CheckFreeSlot()) return;

    // Gems have no cash cost, so one is made up: a market value of 100000 counts as 70000 paid.
    car->paidValue = static_cast<int>(static_cast<float>(car->MarketValue()) * kUniquePaidShare);
    InventoryManager::Instance().BuyCarFromMap(car, gemPrice);
    MapManager::Instance().BackToMap(false);
    if (currentMapCar) currentMapCar->BuyCar();
    OnBought(fmt::format("{}-premiumCurrency", gemPrice));
}

// Both purchases call this before anything is paid, so a full garage costs the player nothing. On
// false the dialog has already been opened.
bool NegotiationsPopupV2::CheckFreeSlot() const {
    if (Garages::Instance().HasEmptySlot(car->style)) return true;
    DialogWindow::Instance().ShowNoSlotsPopup(car->style);
    Report("bartering-map-no-slots", std::string(NameOf(car->style)));
    return false;
}

void NegotiationsPopupV2::OnBought(const std::string& payment) {
    // Showing the same map car again then leads to the OK button and not to a second sale.
    if (currentMapCar) currentMapCar->isDisabledForBuying = true;
    ShowButtons(false);
    Report("map-car-purchase", payment);
}

void NegotiationsPopupV2::OkButton() {
    Press(*layout.ok);
    Hide(true);
}

void NegotiationsPopupV2::CloseButton() {
    // Hide(true) sends the map back, so a tap during a transition is dropped rather than starting
    // another one.
    if (MapManager::Instance().isInTransition) return;
    Press(*layout.close);
    Hide(true);
}

}  // namespace torvane
