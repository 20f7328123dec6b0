/*
 * Shows one market offer in full, with bidding when the garage for its style is open and an offer
 * to open that garage when it is not. Show stores the offer and the car before ShowControls
 * chooses the panel, and ShowControls runs again when the garage panel reports an opening.
 */
#include "trading/market/auctions_car_panel.h"

#include "core/inventory/inventory_manager.h"
#include "trading/bidding/bid_panel.h"
#include "trading/market/deal_badge.h"
#include "trading/market/garage_offer_panel.h"
#include "ui/car_view/car_view.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {

AuctionsCarPanel::AuctionsCarPanel() : layout(BuildAuctionsCarLayout(*this)) {
    Fill().Inactive();
    layout.bidPanel->browsingAllowed.Subscribe(*this, [this](bool allowed) {
        layout.prevOffer->SetInteractable(allowed);
        layout.nextOffer->SetInteractable(allowed);
    });
    layout.rentBuyGaragePanel->opened.Subscribe(*this, [this] {
        // With the page hidden or bidding already on show, the event is ignored, since
        // ShowControls would reset the auction.
        if (IsShown() && layout.rentBuyGaragePanel->IsActive()) ShowControls();
    });
}

void AuctionsCarPanel::Show(AdvertisementPtr offer, const std::vector<CarPtr>& additionalCars) {
    advertisementData = std::move(offer);
    CarListPanel::Show(advertisementData->carData, 0);
    layout.dealBadge->Show(advertisementData);
    ShowControls();
    if (IsGarageFull()) DialogWindow::Instance().ShowNoSlotsPopup(carData->style);
    CarView::Instance().ShowCar(carData, CarView::GarageVisual::CarMarket, additionalCars);
}

void AuctionsCarPanel::Hide() {
    // The viewer is shared, and may be showing another screen's car.
    if (IsShown()) CarView::Instance().Disable();
    layout.dealBadge->Hide();
    CarListPanel::Hide();
}

void AuctionsCarPanel::Update() {
    // Asked again at each update, because slots can fill or come free while the page is open.
    layout.noSlotsAlert->SetActive(IsGarageFull());
}

void AuctionsCarPanel::ShowControls() {
    const bool isOpen = IsGarageOpen();
    layout.padlock->SetActive(!isOpen);
    layout.noSlotsAlert->SetActive(IsGarageFull());
    layout.bidPanel->SetActive(isOpen);
    if (isOpen) {
        layout.rentBuyGaragePanel->SetActive(false);
        layout.bidPanel->ResetAuction(advertisementData);
    } else {
        layout.rentBuyGaragePanel->Show(carData->style);
        // The bid panel may have left the arrows disabled through browsingAllowed, so they are
        // enabled here once it is switched off.
        layout.prevOffer->SetInteractable(true);
        layout.nextOffer->SetInteractable(true);
    }
}

bool AuctionsCarPanel::IsGarageOpen() const {
    const GarageData& garage = *InventoryManager::Profile().GetGarageData(carData->style);
    return garage.isUnlocked || garage.isRented;
}

bool AuctionsCarPanel::IsGarageFull() const {
    // A closed garage does not count as full, so it brings up neither the alert nor the popup.
    return IsGarageOpen() && !Garages::Instance().HasEmptySlot(carData->style);
}

}  // namespace torvane
