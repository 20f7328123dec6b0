#include "trading/selling/financial_info.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"

namespace torvane {
namespace {

Label& AddLine(Widget& parent, std::string caption) {
    // The white ground keeps it readable when a lesson lifts it over the dimmer.
    Widget& row = kit::Row(parent, 0).Padding({16, 2}).Background(theme::kWhite, 20);
    kit::Caption(row, std::move(caption)).Width(124);
    return kit::Heading(row, {}).FontSize(44).Grow();
}

}  // namespace

void FinancialInfo::Awake() {
    Column(2);
    profitText = &AddLine(*this, "Profit");
    budgetText = &AddLine(*this, "Budget");
}

void FinancialInfo::Show(const CarData& car, const ClientData& client) {
    paidValue = car.paidValue;
    budget = client.budget;
    budgetText->SetText("$" + Utility::FormatToThousands(budget));
}

void FinancialInfo::ShowPrice(int price) {
    const int profit = price - paidValue;
    // Exact, as the offer beside it: for a free car the two name the same amount and must read alike.
    profitText->SetText(Utility::FormatPrice(profit));
    profitText->SetColor(profit < 0 ? theme::kStop : theme::kGo);
    budgetText->SetColor(price < budget ? theme::kGo : theme::kStop);
}

}  // namespace torvane
