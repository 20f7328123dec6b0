// The popups that present the special offers. Owned by UIManager's popup layer.
#pragma once

#include "services/offers/offer_layout.h"
#include "services/offers/special_offer.h"
#include "ui/windows/popup_window.h"

namespace torvane {

class TimeCountdown;

class SpecialOfferWindow : public PopupWindow {
public:
    // Only while the offer can be bought.
    void Show() override;

protected:
    SpecialOfferWindow(SpecialOffer& specialOffer, Color color);

    void OnWillShow() override;
    void OnShown() override;
    virtual void Buy() { specialOffer.Buy(*layout.offer.card, /*isPopupOffer=*/true); }
    virtual void OnOfferPurchased() { Hide(); }

    OfferPopupLayout layout;

private:
    SpecialOffer& specialOffer;
};

// Comes up with every fifteenth sale until it is bought.
class OneTimeOfferWindow : public SpecialOfferWindow {
public:
    explicit OneTimeOfferWindow(OneTimeOffer& offer);

private:
    void OnOfferPurchased() override;
};

// Comes up when the tutorial ends, and from the badge on the map.
class WelcomePackPopup : public SpecialOfferWindow, public Singleton<WelcomePackPopup> {
public:
    explicit WelcomePackPopup(TimedOffer& offer);

    // Starts the pack's time.
    void OnTutorialFinished();
    void ShowFrom(std::string origin);

private:
    void OnWillShow() override;
    void OnWillHide() override;
    void Buy() override;

    TimedOffer& offer;
    TimeCountdown& countdown;
    std::string buyOrigin;
};

}  // namespace torvane
