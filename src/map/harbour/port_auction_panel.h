// One container on the harbour window's preview: what it holds, and the two ways to get it. The window owns it.
#pragma once

#include "map/harbour/port_auctions_layout.h"

namespace torvane {

class PortAuctionPanel : public Widget {
public:
    explicit PortAuctionPanel(int containerIndex);

    // Shows the current delivery's container.
    void Set();

    const PortAuctionPanelLayout layout;

private:
    void StartAuctionButton() const;
    void BuyButton() const;

    int containerIndex;
};

}  // namespace torvane
