/*
 * Repaints a car in the garage and checks price, duration, reports and the car's value, with the
 * job watched, left alone, sped up or finished while the game is closed. Most tests start with one
 * truck, open the painter, and choose a colour before applying it. The job belongs to the saved
 * car, so it has to survive a restart. The last test sells a car to set off the painting lesson
 * and follows it through the free first job.
 */
#include "app/trading/garage/garage_fixture.h"
#include "core/economy/economy_data.h"
#include "core/utility/formatting.h"
#include "trading/purchase/car_purchase_popup.h"
#include "trading/repaint/repaint_prices.h"

namespace torvane {
namespace {

class RepaintTest : public GarageFixture {
protected:
    void OpenPainter() {
        OpenGarage();
        game.Tap("garage-paint");
    }
    void Paint(const std::string& color) {
        game.Tap("swatch-" + color);
        game.Tap("paint-apply");
    }
    // Looks the car up at each call, so no reference is held across a restart. The garage must not
    // be empty.
    static CarData& Car() { return *Profile().cars.front(); }
};

TEST(RepaintPrices, RoundUp) {
    EXPECT_EQ(RepaintPrice(20'000, {.percentagePaintPrice = 0.1f}), 2000);
    // An eighth of 20,010 is 2,501.25, which rounds up to 2,502.
    EXPECT_EQ(RepaintPrice(20'010, {.percentagePaintPrice = 0.125f}), 2502);
    // Even 0 seconds cost one gem, and the second after 300 already costs another. The price does
    // not grow evenly: 7,200 seconds are 24 times 300 but cost 12 gems.
    for (const auto& [seconds, gems] : {std::pair(0, 1), {1, 1}, {300, 1}, {301, 2}, {7200, 12}}) {
        EXPECT_EQ(RepaintSpeedUpGems(seconds), gems) << seconds;
    }
}

TEST_F(RepaintTest, APreviewChangesNothingAndNothingIsBoughtOnCredit) {
    Start(1, [](PlayerProfile& profile) { profile.softCurrency = 1; });
    const std::string color = Car().colorKey;
    OpenPainter();
    // The car already has this colour, so there is nothing to apply.
    game.Tap("swatch-" + color);
    EXPECT_FALSE(game.CanTap("paint-apply"));
    Paint("Gold");
    game.Tap("CANCEL");
    game.Tap("garage-back");
    EXPECT_EQ(Car().colorKey, color);
    EXPECT_FALSE(Car().isPainting);
    EXPECT_EQ(Profile().softCurrency, 1);
    // Two swatches were tapped, but the first was the car's own colour, so the report says 1.
    EXPECT_THAT(TagValues(game, "IS-painter-color-changes"), testing::ElementsAre("1"));
}

TEST_F(RepaintTest, AJobWatchedToItsEndFinishesOnceAndKeepsItsColor) {
    Start(1);
    const int before = Car().MarketValue();
    OpenPainter();
    Paint("Red");
    // Red costs 2 percent of the value, rounded up in whole numbers: a value of 20,010 gives
    // (40,020 + 99) / 100 = 401.
    EXPECT_EQ(Profile().softCurrency, 50'000 - (before * 2 + 99) / 100);
    game.Wait(32);
    // Previews another colour after the job has ended. Leaving without applying it must keep the
    // red.
    game.Tap("swatch-Gold");
    game.Tap("garage-back");
    game.Wait(1);
    EXPECT_EQ(Car().colorKey, "Red");
    EXPECT_GT(Car().MarketValue(), before);
    // The player saw the job end, so the garage does not announce it. After a job that ended while
    // the game was closed, it does.
    EXPECT_FALSE(game.HasText("FINISHED!"));
    EXPECT_THAT(TagValues(game, "IS-painter-repaint"), testing::ElementsAre("EF4B47"));
}

TEST_F(RepaintTest, TheTopBarShowsTheCarsNewValueWhenTheJobEnds) {
    Start(1);
    const std::string before = Utility::FormatPrice(Profile().GetTotalGarageValue());
    OpenPainter();
    Paint("Red");
    game.Tap("garage-back");
    game.Tap("Map");
    game.Wait(40);
    const std::string after = Utility::FormatPrice(Profile().GetTotalGarageValue());
    // If both values were formatted alike, the two checks below would contradict each other, so
    // the test stops here.
    ASSERT_NE(after, before);
    EXPECT_TRUE(game.HasText(after));
    EXPECT_FALSE(game.HasText(before));
}

TEST_F(RepaintTest, AJobGoesOnWhileTheGameIsClosedAndGemsPayForWhatIsLeft) {
    Start(1);
    OpenPainter();
    Paint("Gold");
    // The 48 minutes away count towards the job, and the speed-up then costs 3 of the 100 gems.
    game.Restart(48 * 60);
    OpenPainter();
    game.Tap("paint-speed-up");
    EXPECT_EQ(Profile().premiumCurrency, 97);
    EXPECT_EQ(Car().colorKey, "Gold");

    Paint("Black");
    game.Restart(3600);
    OpenGarage();
    EXPECT_EQ(Car().colorKey, "Black");
    EXPECT_TRUE(game.HasText("FINISHED!"));
    // One report for the job that gems finished and one for the job that ended while the game was
    // closed.
    EXPECT_EQ(TagValues(game, "IS-painter-repaint").size(), 2);
}

// The parameter tells whether the card's quick sale is slid open before the lesson points at it.
class PaintingLesson : public RepaintTest, public testing::WithParamInterface<bool> {};

// Also when the first card has been slid open for a quick sale before the hand comes.
TEST_P(PaintingLesson, TheTwentyFifthSaleLeadsThroughAFreeFirstJob) {
    Start(2, [](PlayerProfile& profile) {
        // One short of the 25 sales that set off the lesson, which is also marked as not yet seen.
        profile.carsSold = 24;
        profile.paintingIntroduced = profile.paintingTutorialFinished = false;
    });
    // Sells the last of the two trucks for nothing, so the first remains to be painted and the
    // cash stays at 50,000.
    InventoryManager::Instance().SellCar(Profile().cars.back(), 0, true);
    // Another window is open when the lesson falls due. Its first OK is tapped only after that
    // window has been hidden.
    CarPurchasePopup::Instance().Show(Profile().cars.front());
    game.Wait(2);
    CarPurchasePopup::Instance().Hide();
    for (const char* target : {"OK", "Garage"}) game.Tap(target);
    if (GetParam()) game.Tap("quick-sell-arrow");
    game.WaitFor("fresh coat");
    game.Tap("garage-paint");
    for (const char* target : {"OK", "OK", "swatch-Purple"}) game.Tap(target);
    EXPECT_TRUE(game.HasText("FREE"));
    for (const char* target : {"paint-apply", "THANKS", "paint-speed-up"}) game.Tap(target);

    EXPECT_EQ(Car().colorKey, "Purple");
    // Neither the free job nor its speed-up may have cost cash or gems.
    EXPECT_EQ(Profile().softCurrency, 50'000);
    EXPECT_EQ(Profile().premiumCurrency, 100);
    game.Tap("garage-back");
}

INSTANTIATE_TEST_SUITE_P(QuickSaleOpened, PaintingLesson, testing::Bool());

}  // namespace
}  // namespace torvane
