// The market view: the list of offers with its filter and countdown, or one offer opened from it. Owned by UIManager.
#pragma once

#include "platform/runtime/registry.h"
#include "trading/market/auctions_layout.h"
#include "trading/market/offer_order.h"
#include "ui/windows/window.h"

namespace torvane {

class AuctionListCarPanel;
class ProlongQuestion;

class AuctionsWindow : public Window, public Singleton<AuctionsWindow> {
public:
    AuctionsWindow();

    void Initialize() override;

    // The list, or else the single-offer view.
    void SetState(bool isList);
    void SetAuction(const AdvertisementPtr& offer);
    void AdvertisementClicked(const AdvertisementPtr& advertisement, int index);

    void SortOffersButton();
    void NextOfferButton(bool right);
    void BackToListButton();
    void CloseAuctionPanel();
    void ShowAuctionsInfo();

    // In the order of the list.
    const Advertisements& DisplayedOffers() const { return filteredCarAdvertisements; }
    CarStyleFilter& Filter() const { return *layout.carStyleFilter; }

    // What the tutorial points at.
    RecyclingList& OfferList() const { return *layout.list; }
    Button& BackButton() const;
    Widget& BidComponent() const;
    Button& BidButton() const;

private:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;

    void OnAdvertisementsRefreshed(bool withAnimation);
    void PlayShuffle();
    void RefreshList();
    void SortAndReload();
    void SetCell(AuctionListCarPanel& cell, int index);
    void ShowClientRequest();
    void OnTimeToNextAdvertisementsChanged(int seconds);
    bool CanAskToProlong() const;

    AuctionsLayout layout;
    ProlongQuestion& prolongQuestion;
    Advertisements filteredCarAdvertisements;
    SortState currentSortState = SortState::Default;
    int currentIndex = 0;
    int filterOptionIndexWhenPanelWasShown = 0;
    bool isAuctionsListChanged = false;
    bool isListOnTop = true;
    bool alertShown = false;
    Tween shuffle;
};

}  // namespace torvane
