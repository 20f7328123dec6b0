/*
 * Drives the garage screen as a player would: the fixture starts a game with some cars and an
 * edited profile, the tests tap controls by their tags, and then compare the texts on the screen
 * with the profile behind them. Slots, quick sales, rented garages and unique cars are covered
 * this way. The last two tests start a driver of their own for each window size, because they
 * compare the car's picture and its turning between windows.
 */
#include "core/economy/economy_manager.h"
#include "core/stats/player_stats.h"
#include "platform/scene3d/camera.h"
#include "trading/garage/garage_car_list_panel.h"
#include "trading/garage/garage_fixture.h"
#include "ui/car_view/car_model.h"
#include "ui/car_view/car_view.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

class GarageTest : public GarageFixture {
protected:
    // Taps the arrow only while the sell button is out of reach, so it works whether or not the
    // button is already showing. It does not wait for a dialog: a first call may bring up the
    // warning instead of a sale, and the caller has to close that and call again.
    void QuickSellFirstCar() {
        if (!game.CanTap("quick-sell")) game.Tap("quick-sell-arrow");
        game.Tap("quick-sell");
    }
};

TEST(QuickSell, PaysSeventyPercentRoundedToTens) {
    // 70% of 12,345 is 8,641.5, which becomes 8,640.
    EXPECT_EQ(QuickSellPrice(12'345), 8'640);
}

TEST_F(GarageTest, ASlotIsBoughtOnlyWithEnoughCash) {
    Start(1, [](PlayerProfile& profile) {
        // Two slots and one car leave one empty slot. The purchase takes 3,000 of the 3,500, so
        // the second try below starts with 500.
        profile.garagesData[0].slots = 2;
        profile.softCurrency = 3500;
    });
    OpenGarage();
    EXPECT_EQ(CountText("Empty slot"), 1);
    game.Tap("buy-slot");
    EXPECT_EQ(Profile().softCurrency, 500);
    EXPECT_EQ(CountText("Empty slot"), 2);
    EXPECT_TRUE(game.HasText("1/3"));

    game.ScrollTo("buy-slot");
    game.Tap("buy-slot");
    game.WaitFor("Not enough money");
    // A refused purchase must leave both the slots and the cash as they were.
    EXPECT_EQ(Profile().garagesData[0].slots, 3);
    EXPECT_EQ(Profile().softCurrency, 500);
}

TEST_F(GarageTest, AnEditedSaveWithEndlessSlotsShowsAGarageThatCanBeUsed) {
    // The largest int stands for a save edited by hand. By the time the garage is shown the count
    // is held at 10,000, so the list stays usable and the next slot is number 10,001.
    Start(1, [](PlayerProfile& profile) { profile.garagesData[0].slots = std::numeric_limits<int>::max(); });
    OpenGarage();
    EXPECT_TRUE(game.HasText("1/10000"));
    EXPECT_GE(CountText("Empty slot"), 1);
    EXPECT_EQ(Profile().garagesData[0].NextSlotNumber(), 10'001);
    // Set again after the start, past the limit applied to the save: the next number must stay at
    // the largest int, since adding one would overflow.
    Profile().garagesData[0].slots = std::numeric_limits<int>::max();
    EXPECT_EQ(Profile().garagesData[0].NextSlotNumber(), std::numeric_limits<int>::max());
}

TEST_F(GarageTest, AQuickSaleWarnsOnceAndThenSellsTheNewestCar) {
    Start(2);
    // With the flag cleared, the first attempt shows the warning and sells nothing, so both cars
    // are still there after OK.
    Profile().quickSellIntroduced = false;
    const CarPtr older = Profile().cars[0], newer = Profile().cars[1];
    OpenGarage();
    QuickSellFirstCar();
    game.WaitFor("You will lose 30%");
    game.Tap("OK");
    EXPECT_EQ(Profile().cars.size(), 2);

    QuickSellFirstCar();
    EXPECT_THAT(Profile().cars, testing::ElementsAre(older));
    EXPECT_FALSE(game.CanTap("quick-sell")) << "a second tap must not sell the car that has moved up";
    // 50,000 is the cash that the game started with; the sale adds the quick-sale price of the
    // newer car, not of the older one.
    EXPECT_EQ(Profile().softCurrency, 50'000 + QuickSellPrice(newer->MarketValue()));
    EXPECT_EQ(Profile().quickSells, 1);
    EXPECT_EQ(PlayerStats::Instance().data.transactions.at(0).transactionType, TransactionType::QuickSell);

    // A car that is being painted cannot be sold: the attempt brings up a dialog and the car
    // stays.
    older->StartPainting(EconomyManager::Data().colorData.back(), "Gold");
    QuickSellFirstCar();
    game.WaitFor("PAINTING IN PROGRESS");
    EXPECT_EQ(Profile().cars.size(), 1);
    EXPECT_EQ(TagValues(game, "IS-quick-sell").size(), 2);
}

TEST_F(GarageTest, ARentedGarageSellsNoSlotAndIsLeftWhenItsTimeIsUp) {
    Start(1);
    // Leaves the truck garage as the only unlocked one, so that the sedan tab is locked when it is
    // tapped.
    for (GarageData& garage : Profile().garagesData) garage.isUnlocked = garage.garageType == Style::Truck;
    OpenGarage();
    game.Tap("garage-tab-Sedan");
    EXPECT_TRUE(game.CanTap("garage-car-0")) << "a locked tab ignores the tap";

    // Renting brings the sedan garage into view without a tap: the truck can no longer be tapped,
    // and the rental's info button takes the place of the offer of a new slot.
    Garages::Instance().RentGarage(*Profile().GetGarageData(Style::Sedan));
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("garage-car-0"));
    EXPECT_FALSE(game.HasText("New parking slot"));
    EXPECT_TRUE(game.CanTap("garage-rented-info"));

    // Cuts the rental to 2 s and waits 3, so that it runs out while its garage is on the screen.
    // The view must then return to a garage that is still open.
    Profile().GetGarageData(Style::Sedan)->SetRentalTimeInSeconds(2);
    game.Wait(3);
    EXPECT_TRUE(game.CanTap("garage-car-0"));
    EXPECT_FALSE(game.CanTap("garage-rented-info"));
}

TEST_F(GarageTest, TheNoSlotDialogLeadsToThatGaragesQuickSellArrow) {
    Start(1, [](PlayerProfile& profile) { profile.AddCar(Utility::GetRandomCarOfStyle(Style::SUV, false)); });
    // Clearing both flags brings two messages in turn: the hint about needing room, which covers
    // the cars, and then the loss warning at the first attempt to sell. That is why the helper is
    // called twice below, with an OK between.
    Profile().quickSellIntroduced = Profile().quickSellOptionDisplayed = false;
    DialogWindow::Instance().ShowNoSlotsPopup(Style::SUV);
    game.Tap("QUICK SELL");
    game.WaitFor("Need room in a hurry?");
    EXPECT_FALSE(game.CanTap("garage-car-0"));
    QuickSellFirstCar();
    game.Tap("OK");
    QuickSellFirstCar();
    EXPECT_EQ(Profile().GetCarsCountInGarage(Style::SUV), 0);
}

TEST_F(GarageTest, AUniqueCarIsShownButNotPaintedAndItsWindowClosesWithTheView) {
    // Starts without other cars, so the unique one is the first card.
    Start(0, [](PlayerProfile& profile) { profile.AddCar(Utility::GetUniqueCarOfStyle(Style::Truck)); });
    OpenGarage();
    EXPECT_FALSE(game.CanTap("garage-paint"));
    game.Tap("garage-car-0");
    game.WaitFor("Unique car");
    // Leaves for the map with the window still open; the second's wait gives the view time to
    // close and take the window with it.
    game.Tap("Map");
    game.Wait(1);
    EXPECT_FALSE(game.HasText("Unique car"));
}

// How wide the viewer's picture is at the distance of one metre, in metres.
float PictureWidth(const Camera& camera) {
    // The field of view gives the picture's height, 2 * tan(angle / 2) at one metre, and the
    // aspect turns that into a width. If the viewport fills the window, 540x1170 has to show about
    // 1.22 times the height of 540x960 for the widths to agree, which is what the height scale
    // must make up.
    const float aspect = camera.viewport.w / camera.viewport.h;
    return 2 * std::tan(glm::radians(camera.fieldOfView) / 2) * camera.HeightScale() * aspect;
}

// The unique car's tall touring picture: a longer phone sees more floor and ceiling, not less of the car.
TEST(GarageDetailFraming, ATallPhoneShowsAsMuchOfTheCarsWidthAsAShorterOne) {
    std::vector<float> widths;
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1170}}) {
        GameDriver game(GameOptions{.windowSize = size});
        game.StartReadyToPlay(
            [](PlayerProfile& profile) { profile.AddCar(Utility::GetUniqueCarOfStyle(CarData::Style::Truck)); });
        game.Tap("Garage");
        game.Tap("garage-car-0");
        game.WaitFor("Unique car");
        game.Draw();
        widths.push_back(PictureWidth(CarView::Instance().ViewCamera()));
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
    EXPECT_NEAR(widths[1], widths[0], widths[0] * 0.01f);
}

// The turn follows the finger's travel in window pixels, whatever the canvas's scale.
TEST(GarageDetailDrag, AHundredPixelsTurnTheCarFortyDegreesOnEveryWindow) {
    // The second window is twice the first in both directions, so a turn measured in canvas units
    // would come out differently for the same 100 pixels.
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
        GameDriver game(GameOptions{.windowSize = size});
        game.StartReadyToPlay(
            [](PlayerProfile& profile) { profile.AddCar(Utility::GetRandomCarOfStyle(CarData::Style::Truck, false)); });
        game.Tap("Garage");
        game.Tap("garage-car-0");
        game.WaitFor("carSwipe");
        const Vec2 from = game.Find("carSwipe")->point;
        game.Press(from);
        // Read after the press and before the move, so that the difference holds the drag alone.
        // Multiplying by the inverse below removes the car's starting angle.
        const Quat before = CarView::Instance().CurrentModel()->WorldRotation();
        game.Move(from + Vec2(100, 0));
        const Quat after = CarView::Instance().CurrentModel()->WorldRotation();
        game.Release();
        // Seen from above, clockwise is positive; the garage turns the car itself, against the finger.
        EXPECT_NEAR(-ToEuler(after * glm::inverse(before)).y, -40, 0.5f) << size.x;
    }
}

}  // namespace
}  // namespace torvane
