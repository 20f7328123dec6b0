// The player's cars as the selling screen shows them: marked against the client's request, with a match gauge.
#pragma once

#include "core/profile/client_data.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

class MatchGauge;

// The car on offer. The selling window owns it.
class BarteringLargeCarPanel : public CarListPanel {
public:
    explicit BarteringLargeCarPanel(bool tappable = false) : tappable(tappable) {}

    // Without a client, the gauge and the marks hide.
    void CompareWith(const ClientData* client);

    CarCardLayout layout{};

protected:
    void Awake() override;

private:
    bool tappable;
    MatchGauge* matchGauge = nullptr;
};

// A card of the list, which owns it.
class BarteringCarListObjectNew : public BarteringLargeCarPanel {
public:
    BarteringCarListObjectNew() : BarteringLargeCarPanel(true) {}

    void Show(CarPtr car, int listIndex) override;

    // Tapped, and its car can be offered to the waiting client.
    Event<> chosen;

private:
    void Awake() override;
    void OnTapped();
    void ShowCannotSellInfo(std::string text);
    void HideCannotSellInfo();

    Widget* paintingIndicator = nullptr;
    Label* cannotSellInfo = nullptr;
    Tween infoHiding;
};

}  // namespace torvane
