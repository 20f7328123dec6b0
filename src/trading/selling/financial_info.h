// What the price on the slider means: the profit, and whether it fits the client's budget. The car's card beside it
// shows the market value and the price paid. The selling window owns it.
#pragma once

#include "core/profile/client_data.h"
#include "platform/widgets/label.h"

namespace torvane {

class FinancialInfo : public WidgetOf<FinancialInfo> {
public:
    void Show(const CarData& car, const ClientData& client);
    void ShowPrice(int price);

    Widget& ProfitLabel() const { return *profitText->ParentWidget(); }
    const Label& ProfitText() const { return *profitText; }

private:
    void Awake() override;

    Label* profitText = nullptr;
    Label* budgetText = nullptr;
    int paidValue = 0;
    int budget = 0;
};

}  // namespace torvane
