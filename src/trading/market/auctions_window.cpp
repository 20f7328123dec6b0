/*
 * Switches between the list of offers and a single offer opened from it, and keeps both in step
 * with the market. Offers reach the list through the filter: its ValueChanged handler stores them
 * in filteredCarAdvertisements, and SortAndReload orders them and refills the cells. The same
 * ordered list gives the single-offer view its neighbours and the targets of its arrows. A market
 * change that arrives while an offer is open is only noted in isAuctionsListChanged, and SetState
 * applies it on the way back. The countdown also drives the question about prolonging the market.
 */
#include "trading/market/auctions_window.h"

#include "core/analytics/analytics_manager.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "platform/haptics/haptics.h"
#include "platform/widgets/recycling_list.h"
#include "trading/bidding/bid_panel.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auction_list_car_panel.h"
#include "trading/market/auctions_car_panel.h"
#include "trading/market/auctions_client_requirements.h"
#include "trading/market/auctions_info.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/car_style_filter.h"
#include "trading/market/matching_cars_toggle.h"
#include "trading/market/prolong_question.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/guide/character_dialog_popup.h"
#include "ui/sound/audio_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

// Decides where the arrows may stop: they pass over sold cars and cars whose style belongs to a
// garage still locked.
bool IsAvailable(const AdvertisementData& offer) {
    return !offer.IsSold() && InventoryManager::Profile().GetGarageData(offer.carData->style)->isUnlocked;
}

}  // namespace

// The layout has to be built first, since the handlers below are attached to its widgets.
AuctionsWindow::AuctionsWindow() : layout(BuildAuctionsLayout(*this)), prolongQuestion(Add<ProlongQuestion>()) {
    layout.list->SetSource<AuctionListCarPanel>(
        [](Widget& parent) -> AuctionListCarPanel& { return parent.Add<AuctionListCarPanel>(); },
        [this](AuctionListCarPanel& cell, int index) { SetCell(cell, index); });
    layout.infoButton->OnClick(*this, [this] { ShowAuctionsInfo(); });
    Filter().optionChanged.Subscribe(*this, [this] { layout.list->ScrollTo(0); });
    Filter().SortButton().OnClick(*this, [this] { SortOffersButton(); });

    const AuctionsCarLayout& offerView = layout.auctionsCarPanel->Layout();
    offerView.backButton->OnClick(*this, [this] { CloseAuctionPanel(); });
    offerView.prevOffer->OnClick(*this, [this] { NextOfferButton(false); });
    offerView.nextOffer->OnClick(*this, [this] { NextOfferButton(true); });
    // A purchase leads straight back to the list.
    offerView.bidPanel->purchased.Subscribe(*this, [this] { SetState(true); });
}

void AuctionsWindow::Initialize() {
    Window::Initialize();
    AuctionsManager& market = AuctionsManager::Instance();
    filteredCarAdvertisements = market.CurrentAdvertisements();
    // Subscribed here and not in OnWillShow, so that a reset made while the window is hidden also
    // counts.
    market.alertsCleared.Subscribe(*this, [this] { alertShown = false; });
}

Button& AuctionsWindow::BackButton() const {
    return *layout.auctionsCarPanel->Layout().backButton;
}

Widget& AuctionsWindow::BidComponent() const {
    return *layout.auctionsCarPanel->Layout().bidPanel->Layout().bidComponent;
}

Button& AuctionsWindow::BidButton() const {
    return *layout.auctionsCarPanel->Layout().bidPanel->Layout().bidButton;
}

void AuctionsWindow::OnWillShow() {
    Window::OnWillShow();
    AuctionsManager& market = AuctionsManager::Instance();
    market.advertisementsRefreshed.Subscribe(
        whileShown, [this](const Advertisements&, bool isNewMarket) { OnAdvertisementsRefreshed(isNewMarket); });
    market.newAdvertisementsCountdown.Subscribe(whileShown,
                                                [this](int seconds) { OnTimeToNextAdvertisementsChanged(seconds); });
    layout.matchingCarsToggle->toggleSwitched.Subscribe(whileShown, [this](bool) { SortAndReload(); });
    // With an offer open, the new selection is stored but neither sorted nor loaded into the list;
    // CloseAuctionPanel makes up for that when it puts the filter back.
    Filter().ValueChanged.Subscribe(whileShown, [this](const Advertisements& offers) {
        filteredCarAdvertisements = offers;
        if (isListOnTop) SortAndReload();
    });
    // A new client changes the comparison drawn in each cell, so the cells are reloaded if
    // matching is switched on.
    BarteringManager::Instance().clientFilled.Subscribe(whileShown, [this](const ClientPtr&) {
        ShowClientRequest();
        if (layout.matchingCarsToggle->ShowMatchingCars()) SortAndReload();
    });

    // Set by hand, as the countdown event comes only once a second and the label would show an old
    // time until then.
    layout.nextAuctionsText->SetText(Utility::GetTimeString_HH_MM_SS(market.TimeLeftToNextAuctions()));
    ShowClientRequest();
    OnAdvertisementsRefreshed(false);
}

void AuctionsWindow::OnShown() {
    Window::OnShown();
    SetState(true);
    Wallet::Instance().TryShowShopIntroduction();
}

void AuctionsWindow::OnWillHide() {
    Window::OnWillHide();
    alertShown = false;
    // Ends an auction that was running, and frees the car viewer for the next view.
    SetState(true);
}

void AuctionsWindow::OnAdvertisementsRefreshed(bool withAnimation) {
    // A shuffle still under way would refresh the list a second time from its callback. It may
    // also have left the cards squeezed, which is why the path without animation sets the scale
    // back to 1.
    shuffle.Kill();
    if (withAnimation && !IsTutorialRunning()) return PlayShuffle();
    layout.list->Content().SetScale(1);
    RefreshList();
}

void AuctionsWindow::PlayShuffle() {
    AudioManager::Play("shuffle");
    // An auction in progress must not lose its taps to an animation that is out of sight.
    if (isListOnTop) UIManager::BlockEventSystemForSeconds(0.7f);
    Widget& cards = layout.list->Content();
    // The cards narrow to nothing in 0.25 s, stay so for 0.2 s and widen again in 0.25 s, which
    // adds up to the 0.7 s of blocked input. The list is swapped after the pause, while no card
    // can be seen.
    shuffle = Sequence(*this)
                  .Append(cards.TweenScale({0, 1}, 0.25f).Eased(Ease::InOutSine))
                  .AppendInterval(0.2f)
                  .AppendCallback([this] {
                      RefreshList();
                      layout.list->ScrollTo(0);
                  })
                  .Append(cards.TweenScale({1, 1}, 0.25f).Eased(Ease::InOutSine));
}

// Refreshing under an open offer would replace the list that currentIndex points into, so the
// change is put off until SetState(true).
void AuctionsWindow::RefreshList() {
    if (isListOnTop) Filter().Refresh();
    isAuctionsListChanged = !isListOnTop;
}

void AuctionsWindow::SortAndReload() {
    // Sorts in place before reloading, because SetCell looks offers up by their index in this
    // list.
    SortOffers(filteredCarAdvertisements, currentSortState);
    layout.list->Reload(filteredCarAdvertisements.size());
    layout.emptyNotice->SetActive(filteredCarAdvertisements.empty());
}

void AuctionsWindow::SetCell(AuctionListCarPanel& cell, int index) {
    // Guards against a cell asked for beyond the end of a list that has become shorter.
    if (index >= std::ssize(filteredCarAdvertisements)) return cell.Hide();
    cell.Show(
        filteredCarAdvertisements[index],
        [this](const AdvertisementPtr& offer, int position) { AdvertisementClicked(offer, position); }, index);
    if (const ClientPtr client = BarteringManager::CurrentClient();
        client && layout.matchingCarsToggle->ShowMatchingCars()) {
        cell.carSpecifications.CompareWithOtherCar(*client->requestedCar);
    }
}

void AuctionsWindow::SortOffersButton() {
    // Default leads to Ascending, and from then on the button swaps between the two orders without
    // returning to Default.
    currentSortState = currentSortState == SortState::Ascending ? SortState::Descending : SortState::Ascending;
    Filter().ShowSortState(currentSortState);
    SortAndReload();
    layout.list->ScrollTo(0);
}

void AuctionsWindow::SetState(bool isList) {
    // Set before RefreshList is called below; with the old value, RefreshList would only postpone
    // the change again.
    isListOnTop = isList;
    layout.listPage->SetActive(isList);
    // The single-offer view is not shown from here: SetAuction must already have done so, as in
    // AdvertisementClicked.
    if (!isList) return;
    layout.auctionsCarPanel->Hide();
    if (isAuctionsListChanged) RefreshList();
}

void AuctionsWindow::AdvertisementClicked(const AdvertisementPtr& advertisement, int index) {
    currentIndex = index;
    SetAuction(advertisement);
    AnalyticsManager::Instance().LogCustomEvent("market-car-enter", advertisement->carData->carName);
    SetState(false);
}

void AuctionsWindow::SetAuction(const AdvertisementPtr& offer) {
    AuctionsCarPanel& offerView = *layout.auctionsCarPanel;
    if (!offer) return offerView.Hide();
    // Recorded only as the view opens. Stepping to another offer calls this again, and must not
    // overwrite the option that CloseAuctionPanel restores.
    if (!offerView.IsShown()) filterOptionIndexWhenPanelWasShown = Filter().CurrentOptionIndex();
    // An offer that is not in the list gets a position equal to the list's size.
    const auto position = std::ranges::find(filteredCarAdvertisements, offer) - filteredCarAdvertisements.begin();
    offerView.Show(offer, NeighbourCars(filteredCarAdvertisements, static_cast<int>(position)));
}

void AuctionsWindow::NextOfferButton(bool right) {
    const int count = static_cast<int>(filteredCarAdvertisements.size());
    // Tries every other offer once, going round the ends, and stays put if none is available. A
    // list of one or none skips the loop, so the remainder is never taken by zero.
    for (int steps = 1; steps < count; ++steps) {
        // Stepping left adds count - steps, which keeps the sum from going negative: with 5 offers
        // and index 1, the first step gives (1 + 4) % 5 = 0 and the second (1 + 3) % 5 = 4.
        const int index = (currentIndex + (right ? steps : count - steps)) % count;
        if (!IsAvailable(*filteredCarAdvertisements[index])) continue;
        currentIndex = index;
        SetAuction(filteredCarAdvertisements[index]);
        AudioManager::Play("nextAuction", 0.7f);
        return;
    }
}

void AuctionsWindow::BackToListButton() {
    AudioManager::Play("click");
    SetState(true);
}

void AuctionsWindow::CloseAuctionPanel() {
    if (Filter().CurrentOptionIndex() != filterOptionIndexWhenPanelWasShown) {
        Filter().Filter(filterOptionIndexWhenPanelWasShown);
        // Needed because isListOnTop is still false here, so the ValueChanged handler does not
        // reload the list itself.
        SortAndReload();
    }
    BackToListButton();
}

void AuctionsWindow::ShowAuctionsInfo() {
    AuctionsInfo::Instance().Show();
}

void AuctionsWindow::ShowClientRequest() {
    const ClientPtr client = BarteringManager::CurrentClient();
    // A unique client gets no strip, the same as when nobody is waiting.
    if (client && !client->isUnique) {
        layout.clientRequirements->Show(*client);
    } else {
        layout.clientRequirements->Hide();
    }
}

void AuctionsWindow::OnTimeToNextAdvertisementsChanged(int seconds) {
    layout.nextAuctionsText->SetText(Utility::GetTimeString_HH_MM_SS(seconds));
    if (seconds > AuctionsManager::kWarningSeconds) {
        // Time above the limit, as after prolonging, allows the question to be asked again in the
        // last seconds.
        alertShown = false;
    } else if (CanAskToProlong()) {
        // Set once the question is asked, so the following seconds do not repeat it. If something
        // prevents it at 30, each later second tries again.
        alertShown = true;
        // On the dot, the manager has its own warning.
        if (seconds != AuctionsManager::kWarningSeconds) Haptics::Play(HapticPattern::Warning);
        ShakePosition({8, 0}, 0.5f);
        prolongQuestion.Ask();
    }
}

// The question waits for any other message, which it would otherwise wipe out or hide behind. It is not asked while
// the countdown is held (by the market lesson), which its answer would set running again.
bool AuctionsWindow::CanAskToProlong() const {
    return isListOnTop && !alertShown && !AuctionsManager::Instance().CountdownSuspended &&
           !UIManager::Instance().IsShown(UIManager::Role::Stats) && !DialogWindow::Instance().IsShown() &&
           !CharacterDialogPopup::Instance().IsActive();
}

}  // namespace torvane
