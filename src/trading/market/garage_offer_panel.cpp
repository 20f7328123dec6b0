/*
 * Prices the garage of one car style and opens it for cash, gems, a store purchase or rent. Show
 * fixes the style and the prices that the button actions read later, so it has to run before them.
 * The cash and gem actions check the balance and pass their work to Open, which saves the profile,
 * plays the sound and raises the event. A store purchase has two halves: BuyForIAP only starts it,
 * and OnProductPurchased opens the garage when the product is delivered.
 */
#include "trading/market/garage_offer_panel.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/economy/economy_manager.h"
#include "core/economy/perks_manager.h"
#include "core/hooks/purchase_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "core/utility/formatting.h"
#include "platform/kit/kit.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

const std::vector<std::string>& GarageProducts() {
    return RemoteConfigManager::Instance().parameters.garagePackIDs;
}

// Reports only the first and second unlock to analytics, while the profile's counter goes on
// rising.
void UnlockAndCount(GarageData& garage) {
    garage.UnlockThisGarage();
    PlayerProfile& profile = InventoryManager::Profile();
    AddSaturating(profile.garageUnlocks, 1);
    if (profile.garageUnlocks > 2) return;
    AnalyticsManager::Instance().LogXGarageUnlock(profile.garageUnlocks);
    const auto unlocked = static_cast<int>(std::ranges::count(profile.garagesData, true, &GarageData::isUnlocked));
    // The counter can lag behind the garages that are really unlocked. With a counter of 0 and one
    // garage open beforehand, this unlock logs 1, then finds 2 open garages, raises the counter to
    // 2 and logs 2.
    if (profile.garageUnlocks < unlocked) {
        profile.garageUnlocks = unlocked;
        AnalyticsManager::Instance().LogXGarageUnlock(2);
    }
}

}  // namespace

GarageOfferPanel::GarageOfferPanel() {
    Widget& card = kit::Card(*this, 18).DockTop();
    // Builds a button with an empty label, which Show fills in. The action is captured by value
    // because the click handler outlives this constructor.
    const auto addButton = [this](Widget& row, std::string name, Color color, void (GarageOfferPanel::*action)()) {
        SolidButton& button = kit::Button(row, "", color).Named(std::move(name)).Width(400);
        button.OnClick(*this, [this, action] { (this->*action)(); });
        return &button;
    };

    popupMessage = &kit::Heading(card, "").Centered();
    Widget& unlock = kit::Row(card, theme::kGap, Align::Center);
    cashButton = addButton(unlock, "unlock-cash", theme::kGo, &GarageOfferPanel::BuyForSoftCurrency);
    premiumButton = addButton(unlock, "unlock-gems", theme::kGems, &GarageOfferPanel::BuyForPremiumCurrency);
    iapButton = addButton(unlock, "unlock-store", theme::kGold, &GarageOfferPanel::BuyForIAP);
    kit::Divider(card).Margin({0, 10});
    rentInfo = &kit::Strong(card, "").Tint(theme::kMuted).Centered();
    Widget& rent = kit::Row(card, theme::kGap, Align::Center);
    rentCashButton = addButton(rent, "rent-cash", theme::kGo, &GarageOfferPanel::RentForSoftCurrency);
    rentPremiumButton = addButton(rent, "rent-gems", theme::kGems, &GarageOfferPanel::RentForPremiumCurrency);
}

void GarageOfferPanel::Awake() {
    // For the whole scene: the store may deliver long after the player has left the offer.
    InventoryManager::Instance().OnSuccessfulPurchase.Subscribe(
        *this, [this](const std::string& productId) { OnProductPurchased(productId); });
}

void GarageOfferPanel::Show(CarData::Style garageStyle) {
    style = garageStyle;
    const auto index = static_cast<std::size_t>(style);
    const EconomyData& economy = EconomyManager::Data();
    // The part of the price left after the perk discount of the player's level. A discount of 0.25
    // on a price of 999 gives 749.25, which the cast cuts to 749.
    const float share = 1 - PerksManager::GetCurrentPerkData(InventoryManager::Profile().level).garagesDiscount;
    cashPrice = static_cast<int>(share * static_cast<float>(economy.garagePrices[index]));
    premiumPrice = static_cast<int>(share * static_cast<float>(economy.garagePremiumPrices[index]));
    // Rent is charged in full; the perk discount applies to unlocking only.
    rentSoftPrice = economy.garageRentSoftPrices[index];
    rentPremiumPrice = economy.garageRentPremiumPrices[index];

    popupMessage->SetText(fmt::format("Unlock <color=#32A8B9>{}</color> garage", NameOf(style)));
    cashButton->SetText(Utility::FormatPrice(cashPrice));
    premiumButton->SetText(fmt::format("{} <sprite index=1>", premiumPrice));
    rentInfo->SetText("Or rent this garage for " + Utility::GetFormattedTimeText(economy.garageRentTimeInMinutes * 60));
    rentCashButton->SetText(Utility::FormatPrice(rentSoftPrice));
    rentPremiumButton->SetText(fmt::format("{} <sprite index=1>", rentPremiumPrice));

    // These three do nothing while the player cannot pay, so they must not look as if they would.
    const PlayerProfile& profile = InventoryManager::Profile();
    cashButton->SetGrey(profile.softCurrency < cashPrice);
    premiumButton->SetGrey(profile.premiumCurrency < premiumPrice);
    rentCashButton->SetGrey(profile.softCurrency < rentSoftPrice);

    // The store button and the gem button exclude each other. A style without a product id, such
    // as the truck, keeps the gem button even when store purchases are enabled.
    const bool isInStore = RemoteConfigManager::Instance().parameters.additionalIapEnabled && !ProductId().empty();
    iapButton->SetActive(isInStore);
    premiumButton->SetActive(!isInStore);
    // Without a price from the store, the button just says "BUY".
    if (isInStore) iapButton->SetText(Hooks<PurchaseHooks>().GetProductPrice(ProductId()).value_or("BUY"));
    SetActive(true);
}

// Looks the garage up anew on each call. The profile must hold an entry for the style, because the
// pointer is dereferenced unchecked.
GarageData& GarageOfferPanel::Garage() const {
    return *InventoryManager::Profile().GetGarageData(style);
}

std::string GarageOfferPanel::ProductId() const {
    // The product list has no entry for the truck, so it runs one behind the style values: style 2
    // uses entry 1. If the remote list is too short, at throws std::out_of_range.
    return style == CarData::Style::Truck ? "" : GarageProducts().at(static_cast<std::size_t>(style) - 1);
}

void GarageOfferPanel::BuyForSoftCurrency() {
    // Compares with the balance at the moment of the click, which may differ from the one that
    // Show used to grey the button.
    if (InventoryManager::Profile().softCurrency < cashPrice) return;
    Open("OnBuyForSoftCurrency", [this] {
        UnlockAndCount(Garage());
        Wallet::Instance().SpendSoftCurrency(cashPrice);
    });
}

void GarageOfferPanel::BuyForPremiumCurrency() {
    if (InventoryManager::Profile().premiumCurrency < premiumPrice) return;
    Open("OnBuyForPremiumCurrency", [this] {
        UnlockAndCount(Garage());
        SpendGems(premiumPrice, "GarageUnlock");
    });
}

void GarageOfferPanel::RentForSoftCurrency() {
    if (InventoryManager::Profile().softCurrency < rentSoftPrice) return;
    Open("RentForSoftCurrency", [this] {
        Garages::Instance().RentGarage(Garage());
        Wallet::Instance().SpendSoftCurrency(rentSoftPrice);
    });
}

void GarageOfferPanel::RentForPremiumCurrency() {
    // The one currency action that answers a lack of funds, which is why Show never greys its
    // button. With a price of 30 and a balance of 12, the dialog is told that 18 are missing.
    if (const int missing = rentPremiumPrice - InventoryManager::Profile().premiumCurrency; missing > 0) {
        return DialogWindow::Instance().ShowInsufficientGems("GarageRental", missing);
    }
    Open("RentForPremiumCurrency", [this] {
        Garages::Instance().RentGarage(Garage());
        SpendGems(rentPremiumPrice, "GarageRental");
    });
}

void GarageOfferPanel::BuyForIAP() {
    // The result is ignored on purpose: the garage is opened by the purchase event that Awake
    // subscribes to, which also covers late deliveries.
    Hooks<PurchaseHooks>().BuyProductId({.iapId = ProductId(), .location = "Popup", .promotionType = "None"},
                                        [](bool /*succeeded*/) {});
}

void GarageOfferPanel::OnProductPurchased(const std::string& productId) {
    const auto product = std::ranges::find(GarageProducts(), productId);
    // Purchases of products that are not garages end here.
    if (product == GarageProducts().end()) return;
    // Reverses the mapping in ProductId: entry 1 is style 2. Both must change together if the
    // order of the list changes.
    const auto bought = static_cast<CarData::Style>(product - GarageProducts().begin() + 1);
    // Uses the style found from the product, not the panel's own, because the panel may be showing
    // another garage by the time the delivery arrives.
    Open("OnBuyForIAP", [bought] { UnlockAndCount(*InventoryManager::Profile().GetGarageData(bought)); });
}

// Books the spending under the style on show, so the statistics can tell the garages apart.
void GarageOfferPanel::SpendGems(int amount, std::string type) const {
    Wallet::Instance().SpendPremiumCurrency(
        {.premiumCurrencyAmount = amount, .type = std::move(type), .subtype = NameOf(style)});
}

// The shared frame for unlocking and renting. The profile is saved after the whole action, so the
// opened garage and its payment are written together. An exception is logged under the operation's
// name and goes no further, so it never reaches the button or the store event that called.
void GarageOfferPanel::Open(const char* operation, const Action& payAndOpen) {
    try {
        payAndOpen();
        InventoryManager::SaveProfile();
    } catch (const std::exception& error) {
        LogError("{} EXCEPTION", operation);
        AnalyticsManager::Instance().LogCustomEvent("exception", error.what());
    }
    AudioManager::Play("carBought");
    opened.Raise();
}

}  // namespace torvane
