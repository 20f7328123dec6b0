// The strip above the market list that recalls what the waiting client wants. Owned by the market window.
#pragma once

#include "trading/selling/client_requirements_car_panel.h"

namespace torvane {

class ClientAvatar;

class AuctionsClientRequirements : public ClientRequirementsCarPanel {
public:
    void Show(const ClientData& client);

private:
    void Awake() override;

    ClientAvatar* avatar = nullptr;
};

}  // namespace torvane
