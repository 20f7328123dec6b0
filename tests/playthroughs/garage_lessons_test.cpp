// The garage's lessons point into a list that the player may be touching when they begin.
#include "support/garage_lessons.h"

#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "trading/garage/garage_window.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

constexpr const char* kQuickSellLesson = "Need room in a hurry?";

Vec2 OnTheList(GameDriver& game) {
    return Vec2(game.WindowSize()) * Vec2(0.6f, 0.6f);
}

// With the finger down on the list: waits for the lesson, flicks up most of the list's height, and once the list has
// settled taps what the lesson points at, which is the only way on.
void FlickUnderTheLessonAndFollowIt(GameDriver& game, const std::string& lesson, const std::string& target) {
    game.WaitFor(lesson);
    for (const float rise : {100.0f, 250.0f, 400.0f}) game.Move(OnTheList(game) - Vec2(0, rise));
    game.Release();
    game.Wait(1);
    ASSERT_TRUE(game.CanTap(target)) << "the lesson points at what cannot be reached";
    game.Tap(target);
    EXPECT_FALSE(game.HasText(lesson));
}

// The garage holds input back for a moment before the lesson points at the first card's arrow. A finger that comes
// down then, and moves once the lesson is up, must not carry the arrow out of reach under the dimmer.
TEST(GarageLessons, AFingerDownWhileTheGarageOpensLeavesTheQuickSellArrowInReach) {
    GameDriver game;
    StartWithFullGarage(game, CarData::Style::SUV, 5);
    // The first is read from the local store at every load.
    PlayerProfile& profile = InventoryManager::Profile();
    profile.quickSellIntroduced = profile.quickSellOptionDisplayed = false;
    DialogWindow::Instance().ShowNoSlotsPopup(CarData::Style::SUV);
    game.Tap("QUICK SELL");
    game.WaitUntil([] { return GarageWindow::Instance().IsShown() && !UIManager::IsEventSystemEnabled(); },
                   "the garage to hold input back");
    game.Press(OnTheList(game));
    FlickUnderTheLessonAndFollowIt(game, kQuickSellLesson, "quick-sell-arrow");
    EXPECT_TRUE(game.CanTap("quick-sell"));
}

// The painting lesson points at the first card's spray button a moment after the garage opens, with input on. A list
// that the player is already dragging then must stop where the lesson has put it.
TEST(GarageLessons, AListBeingDraggedWhenThePaintingLessonPointsStaysWithIt) {
    GameDriver game;
    StartWithFullGarage(game, CarData::Style::Truck, 5, [](PlayerProfile& profile) {
        profile.carsSold = 25;
        profile.paintingIntroduced = profile.paintingTutorialFinished = false;
    });
    OpenGarageForThePaintingLesson(game);
    game.WaitFor("garage-list");
    game.Press(OnTheList(game));
    game.Move(OnTheList(game) - Vec2(0, 20));
    FlickUnderTheLessonAndFollowIt(game, kPaintingLesson, "garage-paint");
}

}  // namespace
}  // namespace torvane
