/*
 * Runs the negotiation over one car: it sets the price, shows the chance, rolls the client's
 * answer and reports it. SetParameters must come first, with a client and a car. A price change
 * then passes through ShowPrice to the label, the gauge and OfferPriceChanged. PlaceOfferButton
 * settles the outcome at once and keeps it in pendingOffer while the spinner runs.
 * SpeedUpClientDecision, called by the timer or by the spinner's spedUp event, takes it out and
 * hands it to OnAccepted or OnRefused.
 */
#include "trading/selling/bartering_slider.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/stats/player_stats.h"
#include "core/utility/formatting.h"
#include "platform/kit/slider.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/saturating.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "trading/clients/bartering_config.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/selling_hooks.h"
#include "trading/selling/match_gauge.h"
#include "trading/selling/offer_rules.h"
#include "trading/selling/perfect_match_reward_window.h"
#include "trading/selling/spinner_panel.h"
#include "ui/hud/top_hud.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr float kPriceStep = 100;
constexpr float kTutorialPriceStep = 400;
// A held button starts to repeat after half a second, then steps about 20 times a second.
constexpr float kRepeatAfterSeconds = 0.5f;
constexpr float kRepeatEverySeconds = 0.05f;
constexpr float kSoundEverySeconds = 0.1f;
constexpr float kTipSeconds = 2;
constexpr int kCarsSoldBeforeStatsLesson = 15;

}  // namespace

void BarteringSlider::Awake() {
    layout.slider->changed.Subscribe(*this, [this](float) { UpdateSliderValue(); });
    layout.placeOffer->OnClick(*this, [this] { PlaceOfferButton(); });
    layout.info->OnClick(*this, SellChance::ShowInfoButton);
    BindStepButton(*layout.increase, 1);
    BindStepButton(*layout.decrease, -1);
    spinner.spedUp.Subscribe(*this, [this] { SpeedUpClientDecision(); });
}

// Without a client nothing changes. The car must exist, as its market value is the opening price
// outside the first lesson.
void BarteringSlider::SetParameters(ClientPtr client, CarPtr car) {
    if (!client) return;
    currentClient = std::move(client);
    carData = std::move(car);
    heldDirection = 0;

    const OfferBounds bounds = Config<BarteringConfig>().GetNegotiationOfferBounds(currentClient->budget);
    const bool isGuided = IsTutorialRunning() && !Hooks<SellingTutorialHooks>().IsInSecondSellingLesson();
    lastPrice = static_cast<float>(bounds.max);
    layout.slider->SetRange(static_cast<float>(bounds.min), lastPrice);
    layout.slider->SetValueWithoutNotify(static_cast<float>(isGuided ? bounds.min : carData->MarketValue()));
    layout.tip->SetActive(false);
    // Set up from here on, so that the opening price answers with the slider's sound like any other.
    sliderSet = true;
    ShowPrice();

    // Not at once, or a double tap on the car would place an offer. The first lesson enables the button itself.
    if (!isGuided) buttonEnabling = After(0.5f, [this] { layout.placeOffer->SetInteractable(true); });
}

int BarteringSlider::Price() const {
    // Drops any fraction, so that the label, the chance and the offer use the same whole price.
    return TruncateToInt(layout.slider->Value());
}

float BarteringSlider::ChanceAt(int offeredPrice) const {
    if (!currentClient || !carData) return 0;
    return Config<BarteringConfig>().Algorithm().GetBuyChance(*currentClient, *carData, offeredPrice);
}

void BarteringSlider::UpdateSliderValue() {
    // With a ceiling of 5000, a push to 5100 goes back to 5000 and shows the tip, and each new
    // push restarts its two seconds. Resting at 5000 leaves the tip to its timer; a lower price
    // hides it at once.
    if (layout.slider->Value() > lastPrice) {
        layout.slider->SetValueWithoutNotify(lastPrice);
        layout.tip->SetActive(true);
        if (sliderSet && !AudioManager::IsPlaying("wrongOffer")) AudioManager::Play("wrongOffer");
        bubbleTween.Kill();
        bubbleTween = After(kTipSeconds, [this] { layout.tip->SetActive(false); });
    } else if (layout.slider->Value() < lastPrice) {
        bubbleTween.Kill();
        layout.tip->SetActive(false);
    }
    ShowPrice();
}

void BarteringSlider::ShowPrice() {
    layout.price->SetText(Utility::FormatPrice(Price()));
    UpdateState(true);
    OfferPriceChanged.Raise(Price());
}

void BarteringSlider::UpdateState(bool updateSellChance) {
    sellProbability = ChanceAt(Price());
    if (currentClient && updateSellChance) layout.sellChance->UpdateChance(sellProbability * 100);
    if (sliderSet && Time().GameTime() - lastSoundPlayTime > kSoundEverySeconds) {
        lastSoundPlayTime = Time().GameTime();
        AudioManager::Play("offerButtonSlider2", 0.5f);
    }
    layout.slider->SetColor(ChanceColor(sellProbability));
}

void BarteringSlider::DecreasePriceByPercent(float percentage) {
    // The percentage is a fraction: 0.1 takes 5000 to 4500.
    layout.slider->SetValue(layout.slider->Value() * (1 - percentage));
}

// Makes the present price the ceiling. The slider's own range stays as it was, so
// UpdateSliderValue does the enforcing.
void BarteringSlider::SetLastPrice() {
    lastPrice = layout.slider->Value();
}

void BarteringSlider::Disable() {
    // A timer still pending from SetParameters would otherwise enable the button again.
    buttonEnabling.Kill();
    layout.placeOffer->SetInteractable(false);
}

void BarteringSlider::BindStepButton(Button& button, int direction) {
    button.pressed.Subscribe(*this, [this, direction] {
        heldDirection = direction;
        holdTime = 0;
        StepPrice(direction);
    });
    button.released.Subscribe(*this, [this] { heldDirection = 0; });
}

void BarteringSlider::Update() {
    if (heldDirection == 0) return;
    holdTime += Time().GameDelta();
    // If a step due at 10.00 runs at 10.03 in a frame of 0.04 seconds, the next is due at 10.05,
    // not 10.08. After a pause the old due time gives way to the start of this frame, so missed
    // steps do not pile up.
    if (holdTime < kRepeatAfterSeconds || Time().GameTime() < cooldownTime) return;
    // Counted from when this step was due, or the rate would depend on the length of a frame.
    cooldownTime = std::max<double>(cooldownTime, Time().GameTime() - Time().GameDelta()) + kRepeatEverySeconds;
    StepPrice(heldDirection);
}

void BarteringSlider::StepPrice(int direction) {
    if (!layout.slider->IsInteractable()) return;
    const float step = IsTutorialRunning() ? kTutorialPriceStep : kPriceStep;
    layout.slider->SetValue(layout.slider->Value() + static_cast<float>(direction) * step);
    AudioManager::Play("click");
}

void BarteringSlider::PlaceOfferButton() {
    // A second tap while the client decides must not place another offer, nor may an offer go to a
    // client who is no longer the current one.
    if (pendingOffer || !carData || !currentClient || currentClient != BarteringManager::CurrentClient()) return;
    AudioManager::Play("placedOffer");
    // A save may hold anything.
    currentClient->refusals = std::clamp(currentClient->refusals, 0, ClientData::kMaxOffers - 1);
    currentClient->offeredPrices.resize(ClientData::kMaxOffers);
    currentClient->offeredPrices[currentClient->refusals] = Price();

    const bool roll = Config<BarteringConfig>().Algorithm().GetBarterSuccess(*currentClient, *carData, Price());
    const std::optional<bool> forced = BarteringManager::Instance().hardcodedOutcome;
    const bool isSuccess = forced.value_or(roll);
    const bool isLastTry = currentClient->refusals == ClientData::kMaxOffers - 1;
    // The price and chance are kept as they were at the tap, whatever the slider does during the
    // spin.
    pendingOffer = {Price(), sellProbability, isSuccess};

    // Captures the outcome by copy, because in a tutorial it runs after this method has returned.
    const auto spin = [=, this] {
        spinner.Show(isSuccess, isLastTry);
        decision.After(SellChance::kAnimationDuration, [this] { SpeedUpClientDecision(); });
    };
    if (!IsTutorialRunning()) return spin();
    // The lesson first has to put back the widgets that it has lifted.
    decision.After(0.01f, spin);
    Hooks<SellingTutorialHooks>().OnOfferPlaced(forced ? std::nullopt : std::optional(roll), isLastTry);
}

void BarteringSlider::SpeedUpClientDecision() {
    // Emptied first, so that the timer and the spinner's event cannot both settle one offer.
    const std::optional<Offer> offer = std::exchange(pendingOffer, std::nullopt);
    decision.CancelAll();
    if (!offer || currentClient != BarteringManager::CurrentClient()) return;
    AnalyticsManager::Instance().LogCarOffer(carData.get(), currentClient.get(), currentClient->refusals + 1,
                                             offer->price, offer->chance, offer->isSuccess ? "true" : "false");
    if (offer->isSuccess) {
        OnAccepted(*offer);
    } else {
        OnRefused(*offer);
    }
    UpdateState(true);
    InventoryManager::SaveProfile();
}

void BarteringSlider::OnAccepted(const Offer& offer) {
    // Worked out before the listeners of offerAccepted run, so that nothing they change can affect
    // it.
    const bool isPerfect = CheckIfNeedsPerfectlyMatched(*currentClient, *carData);
    offerAccepted.Raise(offer.price, currentClient->refusals == 0, isPerfect);
    PlayerStats::Instance().LogTransaction(TransactionType::SellSuccess, carData, currentClient.get(), offer.price,
                                           currentClient->refusals + 1);

    const PlayerProfile& profile = InventoryManager::Profile();
    // A perfect match outside the tutorial puts the stats lesson off to a later sale.
    if (isPerfect && !IsTutorialRunning()) {
        After(1, [] { PerfectMatchRewardWindow::Instance().Show(); });
    } else if (profile.carsSold > kCarsSoldBeforeStatsLesson && !profile.statsTutorialIntroduced) {
        TopHud::Instance().LaunchStatsTutorial();
    }
}

void BarteringSlider::OnRefused(const Offer& offer) {
    // A listener must add the refusal to the client before Raise returns, as the lines below read
    // the new count. PlaceOfferButton has held it below kMaxOffers, so only a refusal counted here
    // can bring it to the limit at which the client has left.
    offerRefused.Raise(EvaluateRefuseReason(*currentClient, *carData, offer.price));
    const bool hasLeft = currentClient->refusals >= ClientData::kMaxOffers;
    PlayerStats::Instance().LogTransaction(hasLeft ? TransactionType::SellFail : TransactionType::SellAttempt, carData,
                                           currentClient.get(), offer.price, currentClient->refusals);
}

}  // namespace torvane
