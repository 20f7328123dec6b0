// The strip above the market list that recalls what the waiting client wants. Owned by the market window.
#pragma once

#include "core/profile/client_data.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

class ClientAvatar;

class AuctionsClientRequirements : public CarListPanel {
public:
    AuctionsClientRequirements();

    void Show(const ClientData& client);

private:
    using CarListPanel::Show;

    ClientAvatar* avatar;
    Label* budget;
};

}  // namespace torvane
