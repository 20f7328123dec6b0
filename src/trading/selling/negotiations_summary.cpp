/*
 * Shows the result of a visit as a thumb, a message and, after a sale, the profit. The banner is
 * built hidden, and ShowSummary refills all of it, so it can be reused for the next client.
 */
#include "trading/selling/negotiations_summary.h"

#include "core/utility/formatting.h"
#include "platform/kit/kit.h"

namespace torvane {

void NegotiationsSummary::Awake() {
    Background(theme::kWhite, theme::kCardRadius).Border(theme::kMist, 4).Padding({40, 20}).BlocksTouch();
    Row(40, Align::Center, Align::Center);
    face = &kit::Icon(*this, "icons/thumb_up", 170);
    Widget& texts = kit::Column(*this, 6, Align::Center);
    summaryText = &kit::Heading(texts, {}).Centered();
    profitText = &kit::Heading(texts, {});
    HideSummary();
}

void NegotiationsSummary::ShowSummary(bool carSold, const CarData* carData, int price) {
    face->SetArt(carSold ? "icons/thumb_up" : "icons/thumb_down");
    summaryText->SetText(carSold ? "Car sold!\nCongratulations!"
                                 : "Client refused! \n <size=32> Your rating is decreasing </size>");
    // The profit needs both a sale and a car, and this check also guards the use of carData below.
    // A car bought for 10000 and sold for 9000 gives -1000, in red; breaking even counts as green.
    profitText->SetActive(carSold && carData);
    if (profitText->IsActive()) {
        const int profit = price - carData->paidValue;
        profitText->SetText("Profit " + Utility::FormatPrice(profit));
        profitText->SetColor(profit < 0 ? theme::kStop : theme::kGo);
    }
    SetActive(true);
    // Starts small on each showing so that the banner pops up, slightly past full size and back.
    SetScale(0.7f);
    TweenScale(1, 0.25f).Eased(Ease::OutBack);
}

}  // namespace torvane
