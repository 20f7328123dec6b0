// Shows a tapping hand over the bid button whenever a new player stops tapping for a second. BidPanel owns it.
#pragma once

#include "platform/widgets/widget.h"

namespace torvane {

class BiddingHelper {
public:
    explicit BiddingHelper(Widget& bidComponent) : bidComponent(bidComponent) {}

    void Enable();
    void Disable();
    void OnPlayerTap();

private:
    void WaitForPause();
    void ShowHand();

    Widget& bidComponent;
    bool enabled = false;
    Tween pause;
};

}  // namespace torvane
