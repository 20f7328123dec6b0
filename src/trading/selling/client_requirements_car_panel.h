// The card with the car that a client asks for, and the budget. The selling and market screens each own one,
// arranged in their own way.
#pragma once

#include "core/profile/client_data.h"
#include "ui/car_cards/car_list_panel.h"

namespace torvane {

class ClientRequirementsCarPanel : public CarListPanel {
public:
    static constexpr float kHeight = 184;

    using CarListPanel::Show;
    void Show(const ClientData& client);

    // The row with the name and the budget, at whose end a screen can put a button of its own.
    Widget& Headline() const { return *headline; }

protected:
    void Awake() override;

    Label* budget = nullptr;

private:
    Widget* headline = nullptr;
};

}  // namespace torvane
