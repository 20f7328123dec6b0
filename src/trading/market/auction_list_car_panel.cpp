/*
 * Builds a card once and refills it for each offer the list gives it. Show drops the subscriptions
 * of the former offer, stores and paints the new one, and then follows its end and the opening of
 * its garage until the next Show or Hide. A tap goes to BuyButton, which explains a sold offer or
 * hands a live one to the callback from Show.
 */
#include "trading/market/auction_list_car_panel.h"

#include <fmt/format.h>

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "trading/market/deal_badge.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

Widget& BuildSoldCover(Widget& card) {
    Widget& cover = card.Add<Widget>().Floating().Fill().Background(theme::kPaper.WithAlpha(0.72f), theme::kCardRadius);
    Label& stamp = kit::Title(cover, "SOLD").FontSize(84).Tint(theme::kStop).Padding({40, 8});
    stamp.Background(theme::kWhite, 20).Border(theme::kStop, 8).SetRotation(-8);
    return cover;
}

void ExplainSoldOffer(const AdvertisementData& offer) {
    const bool isSuperDeal = offer.advertisementSubtype == AdvertisementData::AdvertisementSubtype::SuperDeal;
    CharacterDialogPopup::Instance().Show(
        {.text = isSuperDeal ? "Someone was faster than you! Super deals have a limited time. Refresh offers for a new "
                               "super deal guaranteed!"
                             : "Someone was faster than you! Some deals have limited time. Refresh now or wait for new "
                               "offers to have a chance to get new ones."});
    AudioManager::Play("wrongOffer");
}

}  // namespace

AuctionListCarPanel::AuctionListCarPanel() {
    const CarCardLayout layout = BuildCarCard(*this);
    card = layout.card;
    // The button is silent because BuyButton picks the sound itself, a click or the one for a sold
    // offer.
    layout.button->Silent().OnClick(*this, [this] { BuyButton(); });

    // The whole card is the button; the price only looks like one.
    Widget& price = kit::Column(*layout.footer, 2, Align::Center).IgnoresTouch();
    startingPriceLabel = &kit::Caption(price, "").FontSize(26);
    startingPriceValue = &kit::Button(price, "").Size(270, 88);

    isLockedOverlay = &layout.picture->Add<Widget>().Fill().Background(theme::kInk.WithAlpha(0.45f), 24);
    kit::Icon(*isLockedOverlay, "icons/lock", 96);
    dealBadge = &layout.picture->Add<DealBadge>().Fill(12);
    specialOfferBadge = &kit::Pill(*layout.picture, "SPECIAL OFFER", theme::kGold).At(anchor::kBottomRight, {-10, -10});
    soldCover = &BuildSoldCover(*card);
}

void AuctionListCarPanel::Show(AdvertisementPtr offer, Clicked onClick, int listIndex) {
    // Without this, the end of an offer shown here earlier would put the sold cover on the new
    // one.
    following.CancelAll();
    advertisementData = std::move(offer);
    advertisementClicked = std::move(onClick);
    AdvertisementData& shown = *advertisementData;
    // Has to come before carData is read below for the garage.
    CarListPanel::Show(shown.carData, listIndex);
    card->Named(fmt::format("offer-{}", listIndex));

    const bool isAuction = shown.advertisementType == AdvertisementData::AdvertisementType::Auction;
    startingPriceLabel->SetText(isAuction ? "Starting at" : "Buy Now");
    startingPriceValue->SetText(Utility::FormatPrice(shown.price));
    startingPriceValue->SetColor(isAuction ? theme::kBrand : theme::kGo);
    specialOfferBadge->SetActive(shown.priority > 0);
    dealBadge->Show(advertisementData);

    soldCover->SetActive(shown.IsSold());
    // The event only covers an offer that ends while on show; one already sold is covered by the
    // line above.
    shown.TimeIsUp.Subscribe(following, [this] { soldCover->SetActive(true); });

    GarageData& garage = *InventoryManager::Profile().GetGarageData(carData->style);
    isLockedOverlay->SetActive(!garage.isUnlocked);
    // A garage can open by being unlocked or by being rented, so the card follows both. The lock
    // is not put back before the next Show.
    for (Event<>* opened : {&garage.Unlocked, &garage.Rented}) {
        opened->Subscribe(following, [this] { isLockedOverlay->SetActive(false); });
    }
}

void AuctionListCarPanel::Hide() {
    following.CancelAll();
    dealBadge->Hide();
    CarListPanel::Hide();
}

void AuctionListCarPanel::BuyButton() {
    // A sold card can still be tapped. The tap then only explains, and neither the callback nor
    // the tutorial goes on.
    if (advertisementData->IsSold()) return ExplainSoldOffer(*advertisementData);
    AudioManager::Play("click");
    advertisementClicked(advertisementData, index);
    // Comes after the callback, so the tutorial moves on once the offer has been passed on.
    if (IsTutorialRunning()) Hooks<TutorialHooks>().PerformNextTutorialAction();
}

}  // namespace torvane
