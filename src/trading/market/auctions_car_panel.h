// The single-offer view of the market: the car in 3D among its neighbours, and below it the way to buy it. Owned by the
// market window.
#pragma once

#include "core/profile/advertisement_data.h"
#include "trading/market/auctions_car_layout.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

class AuctionsCarPanel : public CarListPanel {
public:
    AuctionsCarPanel();

    void Show(AdvertisementPtr offer, const std::vector<CarPtr>& additionalCars);
    void Hide() override;

    const AuctionsCarLayout& Layout() const { return layout; }

private:
    using CarListPanel::Show;

    void ShowControls();
    bool IsGarageOpen() const;
    bool IsGarageFull() const;
    // A slot can be bought from the dialog, right over this view.
    void Update() override;

    AuctionsCarLayout layout;
    AdvertisementPtr advertisementData;
};

}  // namespace torvane
