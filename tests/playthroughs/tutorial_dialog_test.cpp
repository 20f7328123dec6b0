// The tutorial's popup, dialog and highlight, in the running game.
#include <gtest/gtest.h>

#include "career/tutorial/tutorial_dialog_window.h"
#include "career/tutorial/tutorial_fsm.h"
#include "driver/game_driver.h"
#include "ui/hud/bottom_hud.h"

namespace torvane {
namespace {

TEST(TutorialDialog, OnlyThePopupAndTheHighlightHoldTheScreen) {
    GameDriver game;
    game.StartReadyToPlay();
    TutorialFSM& tutorial = TutorialFSM::Instance();

    int answers = 0;
    tutorial.ShowTutorialPopup({.message = "Your first client is here. Let's earn some bucks!",
                                .button = "OK",
                                .title = "Welcome",
                                .delayButton = true,
                                .callback = [&] { ++answers; }});
    // The popup is up but its button is still held back, and the rest of the screen is blocked
    // already.
    game.Wait(0.2);
    EXPECT_FALSE(game.CanTap("tutorial-popup-ok"));
    EXPECT_FALSE(game.CanTap("Market"));
    // Could not be tapped a moment ago, so this tap waits until the delayed button appears.
    game.Tap("tutorial-popup-ok");
    EXPECT_EQ(answers, 1);

    tutorial.ShowTutorialDialog({.message = "Tap a car", .button = "OK"});
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("tutorial-dialog-ok"));
    // Unlike the popup, the dialog leaves the game beneath it open to touch, so the player can do
    // what it asks.
    EXPECT_TRUE(game.CanTap("Market"));
    Hooks<MapTutorialHooks>().HideTutorialDialog();
    EXPECT_FALSE(game.CanTap("tutorial-dialog-ok"));

    tutorial.HighlightObject(BottomHud::Instance().ButtonOf(UIManager::View::Garage));
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("Garage"));
    // The highlight lets touches through to its own target and blocks the other buttons until it
    // is hidden.
    EXPECT_FALSE(game.CanTap("Market"));
    tutorial.HideHighlightedObject();
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("Market"));
}

}  // namespace
}  // namespace torvane
