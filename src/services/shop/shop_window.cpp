/*
 * Runs the shop: it creates the tiles, feeds them from the remote parameters, switches between two
 * sections and sells the car pack. The constructor builds and wires the widgets, and Initialize
 * fills them in and listens for new parameters. Each showing sets the gem tiles again and asks
 * whether the welcome offer still stands. The banner goes away on its purchase or when its
 * countdown ends, whichever comes first.
 */
#include "services/shop/shop_window.h"

#include "core/analytics/report_records.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "platform/runtime/saturating.h"
#include "services/offers/special_offer.h"
#include "services/offers/time_countdown.h"
#include "services/purchases/ads_manager.h"
#include "services/shop/pack_panels.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/rewards/reward_window.h"
#include "ui/sound/audio_manager.h"

namespace torvane {
namespace {

constexpr int kPacksPerSection = 6;
constexpr int kCarPackGems = 1000;

}  // namespace

// The layout has to be ready before the countdown, which is given the time label inside it.
ShopWindow::ShopWindow(TimedOffer& welcomeOffer)
    : welcomeOffer(welcomeOffer),
      layout(BuildShopLayout(*this, welcomeOffer.data.title, kCarPackGems)),
      welcomeCountdown(Add<TimeCountdown>(*layout.welcomeOffer.timeLabel, TimeCountdown::Format::Full)) {
    AddTiles();
    layout.tabs->changed.Subscribe(*this, [this](int index) { ShowSection(static_cast<Section>(index)); });
    layout.carPackButton->OnClick(*this, [this] { CarPackButton(); });

    layout.welcomeOffer.timer->SetActive(true);
    layout.welcomeOffer.buyButton->OnClick(*this, [this] {
        // The plain name would mean the constructor's parameter, which the lambda does not
        // capture, so the member is reached through this.
        this->welcomeOffer.buyOrigin = "shop";
        this->welcomeOffer.Buy(*layout.welcomeOffer.card, /*isPopupOffer=*/false);
    });
    welcomeOffer.Purchased.Subscribe(*this, [this] { HideWelcomeOffer(); });
    welcomeCountdown.Ended.Subscribe(*this, [this] { HideWelcomeOffer(); });
}

void ShopWindow::AddTiles() {
    auto& freeGems = layout.videoTiles->Add<GemPackPanel>(0);
    freeGems.Width(350);
    AdsManager::Instance().freeGemsOrigin = freeGems;
    // The video tile goes in first, so gemPanels holds seven entries: index 0 is the video and 1
    // to 6 are the packs. SetGems relies on this order.
    gemPanels.push_back(&freeGems);
    layout.videoTiles->Add<MultipleAdsWatchedGemPanel>().Grow();
    for (int i = 0; i < kPacksPerSection; ++i) {
        gemPanels.push_back(&layout.gemTiles->Add<GemPackPanel>(i + 1));
        cashPanels.push_back(&layout.cashTiles->Add<CashPackPanel>(i));
    }
}

void ShopWindow::Initialize() {
    Window::Initialize();
    SetGems();
    SetCash();
    ShowSection(currentSection);
    RemoteConfigManager::Instance().configRefreshed.Subscribe(*this, [this](const Parameters&) {
        SetGems();
        SetCash();
    });
}

void ShopWindow::SetGems() {
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    // Panel and amount share an index, so gemAmounts needs at least seven entries, the first of
    // them for the video tile.
    for (size_t i = 0; i < gemPanels.size(); ++i) gemPanels[i]->Set(parameters.gemAmounts.at(i));
}

void ShopWindow::SetCash() {
    const Parameters& parameters = RemoteConfigManager::Instance().parameters;
    // Amounts and prices are parallel lists, and both need an entry for each of the six panels.
    for (size_t i = 0; i < cashPanels.size(); ++i) {
        cashPanels[i]->Set(parameters.cashAmounts.at(i), parameters.cashPrices.at(i));
    }
}

void ShopWindow::ShowSection(Section section) {
    currentSection = section;
    const int index = static_cast<int>(section);
    for (Widget* each : layout.sections) each->SetActive(each == layout.sections.at(index));
    // Initialize calls this too, when no tab has been tapped, so the tab has to be brought in step
    // with the section.
    layout.tabs->Select(index);
    // Both sections share one list, and a position far down the gems would otherwise carry over to
    // the cash.
    layout.list->ScrollTo(0);
}

void ShopWindow::OnWillShow() {
    Window::OnWillShow();
    // The store's prices may have arrived since.
    SetGems();
    // The offer can have been bought or have run out since the last showing, so the card and the
    // countdown follow this answer each time.
    const bool isOnOffer = welcomeOffer.TryShow(layout.welcomeOffer);
    layout.welcomeOffer.card->SetActive(isOnOffer);
    if (isOnOffer) welcomeCountdown.Show();
}

void ShopWindow::OnWillHide() {
    Window::OnWillHide();
    // The countdown stops with the window; the next showing starts it again if the offer still
    // stands.
    welcomeCountdown.Hide();
}

void ShopWindow::HideWelcomeOffer() {
    layout.welcomeOffer.card->SetActive(false);
    welcomeCountdown.Hide();
}

void ShopWindow::CarPackButton() {
    // Exactly 1000 gems are enough. With fewer the method ends here, before anything is bought or
    // spent.
    if (InventoryManager::Profile().premiumCurrency < kCarPackGems) {
        layout.carPackButton->ShakePosition({14, 0}, 0.35f, 20);
        return AudioManager::Play("wrongOffer");
    }
    InventoryManager& inventory = InventoryManager::Instance();
    // Checked before the car is bought, so a player without a free slot keeps the gems.
    if (!inventory.garages.HasEmptySlot(CarData::Style::Super))
        return DialogWindow::Instance().ShowNoSlotsPopup(CarData::Style::Super);
    // Paid for as the same gems would have paid for cash here, so that its sale counts a true profit or loss.
    const float paidValue = static_cast<float>(kCarPackGems) * RemoteConfigManager::Instance().parameters.CashPerGem();
    // At a rate of 2.5 cash per gem, the 1000 gems count as 2500. A fraction is cut off.
    const CarPtr car = inventory.GetAndBuySuperCarReward(TruncateToInt(paidValue));
    inventory.wallet.SpendPremiumCurrency(
        {.premiumCurrencyAmount = kCarPackGems, .type = "CarPack", .subtype = "Super"});
    // Saved once the car is bought and the gems are spent, and before the reveal, so closing the
    // game during it does not lose the car.
    InventoryManager::SaveProfile();
    RewardWindow::Instance().CreateCarPanel().ShowCarReward(car);
}

}  // namespace torvane
