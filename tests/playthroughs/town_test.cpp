// The town by touch: the camera, the buildings, haggling over a passing car, the unique car and the customization.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/cars/car_generators.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "driver/game_driver.h"
#include "map/camera/camera_scroll_and_pinch.h"
#include "map/cars/map_car.h"
#include "map/haggling/haggling_config.h"
#include "map/haggling/negotiations_popup_v2.h"
#include "map/scenery/town_scenery.h"
#include "map/town/map_manager.h"
#include "map/town/town_view.h"
#include "map/window/map_window.h"
#include "map/window/on_map_notification.h"
#include "platform/graphics/picture.h"
#include "platform/json/config.h"
#include "platform/scene3d/camera.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "trading/advertising/advertising_panel.h"

namespace torvane {
namespace {

class TownPlaythrough : public testing::Test {
protected:
    // Gives every garage five open slots and a full wallet, so that neither space nor cash stands
    // in the way of a purchase. The caller's edit runs after these defaults and wins over them:
    // the test of the refusing seller sets the cash back to 0, and that of the unique car raises
    // the gems to 100,000.
    void Start(const std::function<void(PlayerProfile&)>& edit = {}) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.softCurrency = 5'000'000;
            profile.premiumCurrency = 100;
            for (GarageData& garage : profile.garagesData) {
                garage.isUnlocked = true;
                garage.slots = 5;
            }
            // The default argument is an empty function, and calling one throws, hence the check.
            if (edit) edit(profile);
        });
        game.Wait(2);
    }
    // Runs after each test of the fixture, so a test fails if the game recorded an error even when
    // its own checks passed. Comparing whole vectors makes the failure print the errors
    // themselves.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    static PlayerProfile& Profile() { return InventoryManager::Profile(); }
    static MapManager& Map() { return MapManager::Instance(); }

    // Any but the unique car, which is paid for in gems and not haggled over.
    MapCar& TapACar() {
        game.WaitFor("MapCar");
        // Here skipped counts the cars that turned out to be the unique one and is also the index
        // of the next to try. The screen is read again on each pass, because cars drive on and an
        // old point may be empty road. If the first target is the unique car, pass 0 taps and
        // closes it and pass 1 taps the second target.
        for (int skipped = 0;; ++skipped) {
            std::vector<TouchTarget> cars = game.Screen().targets;
            std::erase_if(cars, [](const TouchTarget& target) { return target.name != "MapCar"; });
            // With one car in view that is the unique one, the second pass has skipped 1 and size
            // 1 and ends here. The indexing below relies on Fail not returning.
            if (skipped >= std::ssize(cars)) game.Fail("no car but the unique one is in view");
            game.Tap(cars[skipped].point);
            // Both flags are needed: the focus says where the camera is bound, the transition
            // whether it is still on its way. The popup's buttons are tapped by the callers after
            // this wait.
            game.WaitUntil([] { return Map().isFocusedOnCar && !Map().isInTransition; }, "the flight to the car");
            if (Map().currentCar.Get() != Map().currentUniqueCar.Get()) return *Map().currentCar;
            // The flight back has to end before the next pass, or its tap would meet a camera that
            // is still moving.
            game.Tap("close");
            WaitForMap();
        }
    }
    // The counterpart of the wait in TapACar. It serves for each way out of a close-up: a
    // purchase, a refusal, a switch to another view and the closing of the sign's panel.
    void WaitForMap() {
        game.WaitUntil([] { return !Map().isFocusedOnCar && !Map().isInTransition; }, "the flight back");
    }
    // Replaces the name rather than adding to it. Twenty backspaces are enough even if each
    // removes a single code point: the longest name kept in these tests, two families of five code
    // points each and eight plain characters, has 18. Surplus presses find an empty field.
    void Retype(const std::string& name) {
        game.Tap("DealershipName");
        for (int i = 0; i < 20; ++i) game.PressKey(Key::Backspace);
        game.Type(name);
        game.PressKey(Key::Enter);
    }

    GameDriver game;
};

TEST_F(TownPlaythrough, ADragPansWithoutTappingAndTheZoomKeepsToItsBounds) {
    Start();
    // The drag starts right on a building, so a release wrongly taken for a tap would open
    // Bartering and show in the view checked below.
    const Vec2 dealership = game.Find("bartering")->point, drag{60, 40};
    game.Drag(dealership, dealership + drag);
    EXPECT_EQ(game.View(), "Map");
    // The label is looked up again after the drag. It has to stand within 3 units of its old point
    // plus (60, 40).
    EXPECT_LT(glm::distance(game.Find("bartering")->point, dealership + drag), 3) << "the ground follows the finger";

    // Both factors ask for more than the range allows, so the size shows the bound and not the
    // factor. A smaller orthographic size shows less of the town: 19.5 is the closest view and
    // 64.5 the widest.
    for (const auto& [factor, size] : {std::pair{10.0f, 19.5f}, {0.1f, 64.5f}}) {
        game.Pinch(factor);
        game.Wait(0.2);
        EXPECT_FLOAT_EQ(Map().camera->orthographicSize, size);
    }
}

// At the full zoom-out of the start, each label lies wholly between the bars and clear of the badges in the corner.
TEST(TownFirstView, EveryLabelCanBeReadWithoutPanning) {
    // The window's size is fixed when the driver is built, so each shape gets a driver of its own
    // and the fixture, whose driver has the default size, is not used.
    for (const glm::ivec2 window : {glm::ivec2{540, 960}, {540, 1170}, {720, 960}}) {
        GameDriver game({.windowSize = window});
        game.StartReadyToPlay();
        game.Wait(2);
        const std::string size = fmt::format("{}x{}", window.x, window.y);
        // The widest zoom is a precondition of the rest: at a closer one some labels would rightly
        // be out of sight.
        EXPECT_FLOAT_EQ(MapManager::Instance().camera->orthographicSize, 64.5f) << size;

        // A failed ASSERT inside returns from the lambda alone, so a wrong number of badges skips
        // the labels of that pass and the test goes on with the next.
        const auto expectLabelsInSight = [&](std::size_t badgesUp, const std::string& when) {
            std::vector<Rect> badges;
            // FindAll also returns badges that are switched off, which is what lets the loop
            // further down switch them all on. Those hidden now must not count as covers.
            for (OnMapNotification* badge : MapWindow::Instance().FindAll<OnMapNotification>()) {
                if (badge->IsActiveInHierarchy()) badges.push_back(badge->CanvasRect());
            }
            ASSERT_EQ(badges.size(), badgesUp) << size << when;
            const Vec2 canvas = GetCanvas().Size();
            // The full width of the canvas, from the lower edge of the top bar to the upper edge
            // of the bottom bar.
            const Rect town = Rect::Between({0, theme::kTopBarHeight}, canvas - Vec2(0, theme::kBottomBarHeight));
            int labels = 0;
            for (Button* pill : TownView::Instance().FindAll<Button>()) {
                if (pill->Name() != "label" || !pill->IsActiveInHierarchy()) continue;
                ++labels;
                const Rect place = pill->CanvasRect();
                const std::string& name = pill->FindAll<Label>().front()->Text();
                // A rectangle lies inside another exactly when their intersection is the rectangle
                // itself. A pill from x = -5 to 60 would be clipped to 0 to 60 and so differ.
                EXPECT_EQ(place.Intersection(town), place) << size << when << ": " << name << " is cut by the edge";
                for (const Rect& badge : badges) {
                    EXPECT_TRUE(place.Intersection(badge).IsEmpty()) << size << when << ": a badge covers " << name;
                }
            }
            // Without this count the test would pass if no label were found, since the loop would
            // then check nothing.
            EXPECT_EQ(labels, 6) << size << ": five buildings and the harbour";
        };
        expectLabelsInSight(2, ", with the unique car's and the harbour's badges");
        // A new player also has the welcome pack's for half an hour, and a car show can be on.
        for (OnMapNotification* badge : MapWindow::Instance().FindAll<OnMapNotification>()) badge->SetActive(true);
        // Lets the labels settle around the newly shown badges before they are measured.
        game.Wait(0.1);
        expectLabelsInSight(4, ", with every badge up");
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

// Wherever the town is panned, a label that reaches the badges or the floating character moves down from under them.
TEST_F(TownPlaythrough, NoBadgeCoversALabelWhereverTheTownIsPanned) {
    Start();
    for (OnMapNotification* badge : MapWindow::Instance().FindAll<OnMapNotification>()) badge->SetActive(true);
    // The floating character covers labels as the badges do, so it is brought up along with them.
    MapWindow::Instance().ShowMayorIcon();
    // Counts the pairs of label and cover that were compared. The last line needs it above zero,
    // so that a town without labels or covers cannot pass.
    int looks = 0;
    // The finger starts from the same point each time but the town stays where the last drag left
    // it, so the steps add up. Unless an edge stops it, the town stands in turn at (60, 60), (120,
    // 120), (60, 120), (0, 120), (0, 60), (-60, 0), (60, 60) and (120, 120).
    for (const Vec2 drag : {Vec2{60, 60}, {60, 60}, {-60, 0}, {-60, 0}, {0, -60}, {-60, -60}, {120, 60}, {60, 60}}) {
        game.Drag({270, 500}, Vec2{270, 500} + drag);
        game.Wait(0.1);
        std::vector<Rect> covers;
        for (Widget* area : MapWindow::Instance().FloatingAreas()) {
            // Measures the items and not the areas that hold them, so a label over an empty
            // stretch of an area is no failure.
            for (Widget* item : area->Children<Widget>()) {
                if (item->IsActiveInHierarchy()) covers.push_back(item->CanvasRect());
            }
        }
        for (Button* pill : TownView::Instance().FindAll<Button>()) {
            if (pill->Name() != "label" || !pill->IsActiveInHierarchy()) continue;
            const std::string& name = pill->FindAll<Label>().front()->Text();
            for (const Rect& cover : covers) {
                ++looks;
                EXPECT_TRUE(pill->CanvasRect().Intersection(cover).IsEmpty())
                    << name << " after a drag by " << drag.x << ", " << drag.y;
            }
        }
    }
    EXPECT_GT(looks, 0);
}

TEST_F(TownPlaythrough, EveryBuildingOpensItsView) {
    Start();
    game.Drag({270, 760}, {340, 760});
    for (const auto& [building, view] :
         {std::pair{"bartering", "Bartering"}, {"garage", "Garage"}, {"car market", "Auctions"}}) {
        game.Tap(building);
        game.Wait(1);
        EXPECT_EQ(game.View(), view);
        EXPECT_FALSE(TownView::Instance().IsActive()) << "a covered town is not drawn";
        // The profile has no cars, so the garage opens with a prompt that must be answered before
        // the way back to the map. Asking for its text lets one loop body serve all three
        // buildings.
        if (game.HasText("Your garage is empty!")) game.Tap("guide-accept");
        game.Tap("Map");
    }
    game.Tap("stats");
    game.Wait(1);
    EXPECT_FALSE(TownView::Instance().IsActive());
    game.Tap("close");
    game.Tap("marketing agency");
    // The agency opens a panel rather than one of the views named above, so the panel itself is
    // asked.
    EXPECT_TRUE(AdvertisingPanel::Instance().IsShown());
    game.Tap("close");
    game.Wait(1);
    // Moves the town 140 to the left, which takes back the 70 to the right from the start of the
    // test and goes 70 further, before the museum is tapped.
    game.Drag({340, 760}, {200, 760});
    game.Tap("museum");
    EXPECT_EQ(game.View(), "Museum");
}

TEST_F(TownPlaythrough, TheFirstHaggleIsCounteredThenAcceptedAndTheCarIsBoughtAtTheOffer) {
    // The introduction to haggling is still due in this test, which brings up the guide and leads
    // the first haggle along a fixed course: one counter-offer, then agreement.
    Start([](PlayerProfile& profile) { profile.mapNegotiationsIntroduced = false; });
    // A handle instead of the reference, because the car leaves the map once it is sold and the
    // last check asks what became of it.
    const Handle<MapCar> mapCar = TapACar();
    const CarPtr car = mapCar->carData;
    game.WaitFor("Try to bargain the price");
    EXPECT_THAT(game.Screen().texts,
                testing::Contains(Utility::FormatToNumberWithCommas(static_cast<float>(car->mileage))));
    game.Tap("guide-accept");
    // The seller starts at 1.1 times the market value, so 10,000 is offered at 11,000. The casts
    // repeat the arithmetic in float with the fraction cut off; in double the result could differ
    // by one.
    game.WaitFor("BUY " + Utility::FormatPrice(static_cast<int>(static_cast<float>(car->MarketValue()) * 1.1f)));

    // Holding a finger on the map slows time to a stop for the cars, and lifting it ends that. The
    // position is read a moment after the press, and two seconds later it must be exactly the
    // same.
    game.Press({270, 200});
    game.Wait(0.1);
    const Vec3 frozenAt = mapCar->position;
    game.Wait(2);
    EXPECT_TRUE(Map().IsBulletTimeEnabled());
    EXPECT_EQ(mapCar->position, frozenAt);
    game.Release();
    EXPECT_FALSE(Map().IsBulletTimeEnabled());

    game.Tap("Bargain");
    game.Tap("Bargain");
    game.Wait(2);
    // The first Bargain was countered and the second accepted, so there is nothing left to bargain
    // for.
    EXPECT_FALSE(game.CanTap("Bargain"));
    game.Tap("Buy");
    ASSERT_EQ(Profile().cars, std::vector{car});
    // The price fell from 1.1 times the market value to below 0.8, so Buy used the agreed offer
    // and not the asking price.
    EXPECT_LT(car->paidValue, car->MarketValue() * 0.8);
    EXPECT_EQ(Profile().softCurrency, 5'000'000 - car->paidValue);
    game.Tap("purchase-continue");
    WaitForMap();
    // The handle may be empty by now or still point to an object marked as destroyed. The order
    // matters: the car is asked only if the handle holds one.
    EXPECT_TRUE(!mapCar || mapCar->IsDestroyed());
}

TEST_F(TownPlaythrough, ASellerWhoWasBargainedWithWillNotTalkAgain) {
    Start([](PlayerProfile& profile) { profile.softCurrency = 0; });
    // Makes the refusal of the first ask certain, so that the test does not hang on chance. It
    // must be set before the bargain that draws on it.
    Config<HagglingConfig>().refuseProbability[0] = 1;
    MapCar& car = TapACar();
    // With no cash, Buy opens a dialog in place of a sale. Cancelling it has to leave the haggle
    // open, or the Bargain below could not be tapped.
    game.Tap("Buy");
    game.Tap("dialog-cancel");
    game.Tap("Bargain");
    game.WaitUntil([&] { return game.CanTap("OK"); }, "the refusal");
    EXPECT_FALSE(game.CanTap("Buy"));
    game.Tap("OK");
    WaitForMap();

    // Addresses this very car directly, as a tap would first have to find it among the others. The
    // reference is still good because the car was not sold.
    Map().TryBuyCar(&car);
    game.WaitFor("BUY THIS CAR");
    EXPECT_TRUE(game.CanTap("OK"));
    // The popup opens again but offers nothing except OK, so a refused player cannot come back for
    // the old price either.
    EXPECT_FALSE(game.CanTap("Buy") || game.CanTap("Bargain"));
    EXPECT_TRUE(Profile().cars.empty());
}

TEST_F(TownPlaythrough, AChatThatIsCutOffWaitsAndGoesOnWhenThePopupIsBack) {
    Start();
    Config<HagglingConfig>().refuseProbability[0] = 1;
    TapACar();
    NegotiationsPopupV2& popup = *MapWindow::Instance().negotiationsPopupV2;
    // Hides the popup for five seconds, long enough for the chat to reach its next button if it
    // ran on unseen. Finding neither button right after the return shows that it waited.
    const auto cutOffAfter = [&](double seconds) {
        game.Wait(seconds);
        popup.SetActive(false);
        game.Wait(5);
        popup.SetActive(true);
        game.Wait(0.1);
        EXPECT_FALSE(game.CanTap("Bargain") || game.CanTap("OK"));
    };
    cutOffAfter(0.3);  // the greeting
    cutOffAfter(0.9);  // the first ask
    game.WaitUntil([&] { return game.CanTap("Bargain"); }, "the ask");
    game.Tap(game.Find("Bargain")->point);
    // With no wait at all, the popup goes straight after the tap, before the seller has answered.
    cutOffAfter(0);
    game.WaitUntil([&] { return game.CanTap("OK"); }, "the refusal");
}

TEST_F(TownPlaythrough, LeavingTheViewInMidChatEndsTheHaggleAndFreesTheCamera) {
    Start();
    Config<HagglingConfig>().refuseProbability[0] = 1;
    TapACar();
    game.Tap("Bargain");
    // Leaves while the seller's answer is still outstanding; the configuration above makes that
    // answer a refusal.
    game.Tap("Garage");
    WaitForMap();
    game.Tap("guide-accept");  // the garage is empty
    game.Tap("Map");
    // Gives an answer left over from the haggle time to arrive. Neither the popup nor the sound of
    // a refusal may follow the player back.
    game.Wait(2);
    EXPECT_FALSE(game.HasText("BUY THIS CAR"));
    EXPECT_EQ(std::ranges::count(game.Sounds(), "rejectClient"), 0);
    // Serves as a check by itself: its wait fails if the camera cannot fly to a car again.
    TapACar();
}

TEST_F(TownPlaythrough, TheUniqueCarOfASavedGameIsFoundByItsBadgeAndBoughtForGems) {
    Start([](PlayerProfile& profile) {
        profile.currentClient = std::make_shared<ClientData>(
            ClientData{.requestedCar = Utility::GetUniqueCarOfStyle(CarData::Style::Coupe), .isUnique = true});
        // 130 seconds are 02:10, so the clock reads 01:59 after eleven seconds. Reaching it shows
        // that the saved time is counted down and not started afresh.
        profile.uniqueCarSecondsLeft = 130;
        profile.premiumCurrency = 100'000;
    });
    game.WaitFor("01:59");
    game.Tap("UniqueCarNotification");
    game.WaitFor("BuyGems");
    EXPECT_FALSE(game.CanTap("Bargain") || game.CanTap("UniqueCarNotification"));
    game.Tap("BuyGems");
    WaitForMap();

    ASSERT_EQ(Profile().cars.size(), 1);
    const CarData& car = *Profile().cars.back();
    EXPECT_TRUE(car.isUnique);
    // Two different sums: the gems taken are worth the full market value, while the car is booked
    // at 0.7 of it. A car of 10,000 is thus booked at 7,000, give or take 1 for rounding.
    EXPECT_NEAR(car.paidValue, car.MarketValue() * 0.7, 1);
    EXPECT_EQ(Profile().premiumCurrency, 100'000 - EconomyManager::CashToGems(car.MarketValue()));
    EXPECT_FALSE(game.CanTap("UniqueCarNotification"));
}

TEST_F(TownPlaythrough, NameLogoAndBillboardAreBoughtOnceAndShownOnTheMap) {
    Start();
    game.Tap("dealership sign");
    // A digit in place of a letter does not get the word past the filter, and the old name stays.
    Retype("Sh1t Cars");
    game.Tap("ApplyLogo");
    game.WaitFor("Language!");
    game.Tap("dialog-ok");
    EXPECT_EQ(Profile().customizationData.dealershipName, "Torvane");

    // Ten characters in fourteen bytes, with a tag.
    Retype("<b>Żółć Co");
    game.Tap("Logo4");
    game.Tap("Logo10");  // Locked, so the selection stays.
    game.Tap("ApplyLogo");
    // Cancelling takes no gems. The confirmed purchase then costs 10, and applying the same choice
    // again costs nothing: 100, 90 and still 90.
    game.Tap("confirm-cancel");
    EXPECT_EQ(Profile().premiumCurrency, 100);
    game.Tap("ApplyLogo");
    game.Tap("confirm-ok");
    game.Tap("ApplyLogo");
    EXPECT_EQ(Profile().premiumCurrency, 90);

    game.Tap("Billboard");
    game.Tap("Billboard4");
    game.Tap("ApplyBillboard");
    game.Tap("confirm-ok");
    EXPECT_EQ(Map().scenery->playerBillboard->MaterialAt().picture, Art("billboards/4"));
    // The fourth billboard took 75 of the 90 gems. The third ends in a dialog instead of a
    // purchase, so 15 gems and the fourth billboard are what the restart must bring back.
    game.Tap("Billboard3");
    game.Tap("ApplyBillboard");
    game.WaitFor("dialog-cancel");

    game.Restart();
    game.WaitFor("<b>Żółć Co");
    EXPECT_EQ(Profile().premiumCurrency, 15);
    EXPECT_EQ(Map().scenery->dealershipLogo->MaterialAt().picture, Art("logos/4"));
    EXPECT_EQ(Map().scenery->playerBillboard->MaterialAt().picture, Art("billboards/4"));
}

// The field stops at what the signs can show, counting characters rather than bytes, and whatever it took is on the
// map.
TEST_F(TownPlaythrough, EveryNameThatTheFieldTakesReachesTheMap) {
    Start();
    game.Tap("dealership sign");
    EXPECT_TRUE(game.HasText("room for 10 characters"));
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The rows lie at and around the limit of ten. Two families joined from several code points
    // count as two, so eight plain characters still fit and the U is dropped, while the space
    // before it stays. Three flags after "Cars " make eight. A new name alone is applied without a
    // confirmation.
    for (const auto& [typed, kept] : {
             Case{"Nine Cars", "Nine Cars"},
             {"Ten Motors", "Ten Motors"},
             {"Eleven Cars", "Eleven Car"},
             {"Twenty Letters Long!", "Twenty Let"},
             {"سيارات علي", "سيارات علي"},
             {"מכוניות של דני", "מכוניות של"},
             {"東京自動車販売株式会社です", "東京自動車販売株式会"},
             {"ＴＯＫＹＯ　ＣＡＲＳ", "ＴＯＫＹＯ　ＣＡＲＳ"},
             {"🚗 Cars 🏁🏁🏁🏁", "🚗 Cars 🏁🏁🏁"},
             // What a reader counts as one character is one, and is never cut in two.
             {"\U0001F468\u200D\U0001F469\u200D\U0001F467 Familia",
              "\U0001F468\u200D\U0001F469\u200D\U0001F467 Familia"},
             {"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467 Cars 4 U",
              "\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468\u200D\U0001F469\u200D\U0001F467 Cars 4 "},
             {"Z\u0351\u0336a\u0352l\u035Bg\u0322o Cars", "Z\u0351\u0336a\u0352l\u035Bg\u0322o Cars"},
             {"Cars \U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA",
              "Cars \U0001F1EE\U0001F1F9\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA"},
         }) {
        Retype(typed);
        game.Tap("ApplyLogo");
        EXPECT_EQ(Profile().customizationData.dealershipName, kept) << typed;
        game.Tap("close");
        WaitForMap();
        const ScreenDescription map = game.Screen();
        EXPECT_THAT(map.texts, testing::Contains(kept)) << typed;
        // Being among the texts is not enough, since a label that had to shorten its text would
        // still show part of it. The name must fit whole.
        EXPECT_THAT(map.cutTexts, testing::Not(testing::Contains(kept))) << typed;
        // Opens the panel again, as each round begins with Retype in its field.
        game.Tap("dealership sign");
    }
}

// A name that nothing of shows would leave the signs blank.
TEST_F(TownPlaythrough, ANameWithNoVisibleCharacterIsRefused) {
    Start();
    game.Tap("dealership sign");
    // None of these leaves a mark on the sign: they are zero-width spaces, a byte order mark,
    // no-break spaces, control characters, a Hangul filler and a blank Braille pattern. Trimming
    // ordinary spaces would not catch them.
    for (const char* blank : {"", "\u200B\u200B", "\uFEFF", "\u00A0\u00A0\u00A0", "\u0085\u009F", "\u3164 \u2800"}) {
        Retype(blank);
        game.Tap("ApplyLogo");
        game.WaitFor("Language!");
        game.Tap("dialog-ok");
        EXPECT_EQ(Profile().customizationData.dealershipName, "Torvane") << blank;
    }
}

// A saved name too long for the signs is not cut, but replaced; the number that the backend adds to a name that
// another player has is not counted, and not shown.
TEST(TownSigns, ShowTheSavedNameOrTheProductName) {
    struct Case {
        const char* saved;
        const char* shown;
    };
    // The added number is a space, a hash and exactly eight digits. "Ten Motors" therefore fits
    // without it, while "Cars #123" is an ordinary name of nine characters and shown whole. "Cars
    // #1234567x" ends in a letter, so all its 14 characters count and it is too long.
    for (const auto& [saved, shown] : {
             Case{"Eleven Cars", "Torvane"},
             {"Ten Motors #12345678", "Ten Motors"},
             {"Eleven Cars #12345678", "Torvane"},
             {"Cars #123", "Cars #123"},
             {"Cars #1234567x", "Torvane"},
             {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 Garage",
              "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 Garage"},
             {"\u200B\u200B", "Torvane"},
         }) {
        GameDriver game;
        game.StartReadyToPlay(
            [saved = saved](PlayerProfile& profile) { profile.customizationData.dealershipName = saved; });
        EXPECT_THAT(game.Screen().texts, testing::Contains(shown)) << saved;
        // The replacement is a matter of display: the profile keeps the name as it was saved.
        EXPECT_EQ(InventoryManager::Profile().customizationData.dealershipName, saved);
    }
}

TEST_F(TownPlaythrough, ApplyingABillboardWithNoneSelectedChangesNothing) {
    // No billboard has this id, so the panel opens with none selected.
    Start([](PlayerProfile& profile) { profile.customizationData.billboardOptionId = 77; });
    game.Tap("dealership sign");
    game.Tap("Billboard");
    // The comparison as text covers each field that is written to JSON, not just the billboard's
    // id.
    const std::string before = ToJson(Profile().customizationData);
    game.Tap("ApplyBillboard");
    EXPECT_EQ(ToJson(Profile().customizationData), before);
}

}  // namespace
}  // namespace torvane
