// Amounts that two labels name alike must read alike, whichever label shows them.
#include <gtest/gtest.h>

#include "core/utility/formatting.h"
#include "platform/widgets/canvas.h"
#include "support/core_game.h"
#include "trading/selling/financial_info.h"
#include "ui/car_cards/car_card_layout.h"
#include "ui/car_cards/car_list_panel.h"
#include "ui/car_view/sample_cars.h"

namespace torvane {
namespace {

// Amounts at which rounding to tens first would move the shown figure: halves of the shown unit and their neighbours.
constexpr int kAmounts[] = {944, 995, 23'349, 23'350, 23'351, 1'049, 99'949, 999'949, 1'234'949, 5'000'000};

TEST(OfferLabels, AFreeCarsProfitReadsAsItsOffer) {
    CoreGame game;
    FinancialInfo& info = game.Root().Add<CanvasLayer>().Add<FinancialInfo>();
    const CarPtr car = SampleCar();
    for (const int paid : {0, 1'001, 4'995}) {
        car->paidValue = paid;
        info.Show(*car, ClientData{});
        for (const int price : kAmounts) {
            SCOPED_TRACE(fmt::format("{} paid, {} offered", paid, price));
            info.ShowPrice(price);
            // The offer's label formats the price; the profit is the same amount for a free car.
            EXPECT_EQ(info.ProfitText().Text(), Utility::FormatPrice(price - paid));
            if (paid == 0) {
                EXPECT_EQ(info.ProfitText().Text(), Utility::FormatPrice(price));
            }
        }
    }
}

TEST(OfferLabels, ACardShowsThePricePaidAsThePurchaseDid) {
    CoreGame game;
    CarListPanel& panel = game.Root().Add<CanvasLayer>().Add<CarListPanel>();
    BuildCarCard(panel, {.showsPaidValue = true});
    for (const int paid : kAmounts) {
        SCOPED_TRACE(paid);
        const CarPtr car = SampleCar();
        car->paidValue = paid;
        panel.Show(car, 0);
        EXPECT_EQ(panel.carSpecifications.paidValue->Text(), Utility::FormatPrice(paid));
    }
}

}  // namespace
}  // namespace torvane
