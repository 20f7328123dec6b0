/*
 * Gathers pointers to widgets of the selling screen, the market and the bottom bar into one
 * record, and adds small helpers that ask those screens for their present state. The pointers are
 * taken once and are borrowed, so they hold only while the windows keep those widgets. List
 * entries are looked up anew on each call instead, because they come and go.
 */
#include "career/tutorial/tutorial_stage.h"

#include "platform/widgets/recycling_list.h"
#include "trading/clients/new_client_countdown.h"
#include "trading/clients/speed_up_new_client.h"
#include "trading/market/auctions_window.h"
#include "trading/selling/bartering_slider.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/spinner_panel.h"
#include "ui/hud/bottom_hud.h"

namespace torvane {
namespace {

BarteringWindow& Selling() {
    return BarteringWindow::Instance();
}

}  // namespace

// Designated initializers must follow the order in which the struct declares its members, so a new
// widget needs the same place in both. One that is left out here would be null without an error.
TutorialStage TutorialStage::Find() {
    using enum UIManager::View;
    // The career button is the one that opens the Missions view.
    const BottomHud& bar = BottomHud::Instance();
    const BarteringLayout& selling = Selling().Layout();
    const AuctionsWindow& market = AuctionsWindow::Instance();
    return {.careerButton = &bar.ButtonOf(Missions),
            .barteringButton = &bar.ButtonOf(Bartering),
            .mapButton = &bar.ButtonOf(Map),
            .carMarketButton = &bar.ButtonOf(Auctions),
            .garageButton = &bar.ButtonOf(Garage),
            .barteringSlider = selling.offer.slider,
            .placeOfferButton = selling.offer.placeOffer,
            .sliderRow = selling.offer.slider->ParentWidget(),
            .offerCard = selling.offer.placeOfferComponent,
            .sellChanceLabel = selling.offer.sellChanceLabel,
            .barteringChangeCar = selling.changeCar,
            .barteringRejectButton = selling.reject,
            .sellChanceInfoButton = selling.offer.info,
            .advertisingButton = selling.advertising,
            .barteringSpeedUpClientPanel = selling.countdown,
            .barteringSpeedUpClientButton = selling.speedUp->gemsButton,
            .rewardedButton = selling.speedUp->rewardedButton,
            .cashSpeedUpButton = selling.speedUp->cashButton,
            .auctionsBidComponent = &market.BidComponent(),
            .auctionsBackButton = &market.BackButton(),
            .bidButton = &market.BidButton()};
}

Widget* TutorialStage::ClientCarEntry() {
    return Selling().FirstCard();
}

// A cell can exist while it is hidden, so both a missing and an inactive one give null. A lesson
// can therefore treat any other result as an entry that is switched on.
Widget* TutorialStage::MarketOfferEntry(int index) {
    Widget* entry = AuctionsWindow::Instance().OfferList().CellAt(index);
    return entry && entry->IsActiveInHierarchy() ? entry : nullptr;
}

void TutorialStage::BackToCarList() {
    Selling().BackToListButton();
}

void TutorialStage::ShowClientCountdown(int seconds) {
    Selling().Layout().countdown->ChangeCountdown(seconds);
}

float TutorialStage::SpinnerSeconds() {
    return SpinnerPanel::kAnimationDuration;
}

float TutorialStage::SellChance() {
    return Selling().PriceSlider().SellProbability();
}

float TutorialStage::SellChanceAt(int price) {
    return Selling().PriceSlider().ChanceAt(price);
}

void TutorialStage::ShowSellChance(float percent) {
    Selling().Layout().offer.sellChance->UpdateChance(percent);
}

// Enabling also updates the slider's state, after the button has changed; disabling leaves the
// slider alone. The method can be const because it alters the button pointed at, not the stage.
void TutorialStage::SetPlaceOfferButtonInteractable(bool interactable) const {
    placeOfferButton->SetInteractable(interactable);
    if (interactable) Selling().PriceSlider().UpdateState(false);
}

}  // namespace torvane
