/*
 * Checks how the guide's bubble, step lists and floating character lead a player, and which
 * touches they let through meanwhile. The fixture's page offers two buttons to lift above the
 * bubble's cover, and callbacks write words into one shared string, so a single comparison proves
 * both what ran and in which order. Several tests stop game time first or let a step stop it, then
 * expect closing the bubble to set the scale back to 1.
 */
#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "ui/guide/floating_character.h"
#include "ui/guide/tutorial_component.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// A page with two buttons, which the guide talks about.
class Guide : public testing::Test {
protected:
    void SetUp() override {
        game.StartReadyToPlay();
        bubble = &CharacterDialogPopup::Instance();
        page = &kit::Page(UIManager::Instance().Layer(UiLayer::Panels));
        first = &kit::Button(*page, "FIRST").Named("first");
        second = &kit::Button(*page, "SECOND").Named("second");
        first->OnClick(*page, Note("button"));
    }
    // The action keeps its own copy of the word but writes through the fixture's pointer, so it
    // has to run while the fixture lives. The trailing space separates the words in the string.
    Action Note(const std::string& word) {
        return [this, word] { notes += word + " "; };
    }

    GameDriver game;
    CharacterDialogPopup* bubble = nullptr;
    Widget* page = nullptr;
    Button* first = nullptr;
    Button* second = nullptr;
    std::string notes;
};

TEST_F(Guide, OnlyLiftedObjectsCanBeTouchedAndTheirTapClosesTheBubble) {
    Time().SetScale(0);
    bubble->Show({.text = "Tap it!",
                  .acceptButtonText = "",
                  .objectsToHighlight = {first},
                  .closePopupCallback = Note("closed"),
                  .highlightedObjectClickCallback = Note("clicked"),
                  .targetTransform = first});
    // With one object lifted, it is the only thing on the screen that can be touched.
    EXPECT_EQ(game.Screen().targets.size(), 1u);
    game.Tap("first");
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_TRUE(game.CanTap("second"));
    game.Tap("first");
    // The first tap runs the button's own handler, then the close callback, then the highlight's
    // click callback. The second tap finds no bubble and adds just "button ".
    EXPECT_EQ(notes, "button closed clicked button ");
}

TEST_F(Guide, ANewLiftWaitsForTheLastAndSurvivesItsObjectsEnd) {
    bubble->Show({.text = "One", .acceptButtonText = "", .objectsToHighlight = {first}, .targetTransform = first});
    // The lifted object goes away while its bubble is still up, so the lift has to outlive the
    // widget it was made for.
    first->Destroy();
    game.Wait(0.1);
    bubble->Show({.text = "Two", .acceptButtonText = "", .objectsToHighlight = {second}});
    // The new lift is held back until the earlier one is ended by HideHighlightedObjects. After
    // that the tap reaches the second button and closes the bubble.
    EXPECT_FALSE(game.CanTap("second"));
    bubble->HideHighlightedObjects();
    game.Tap("second");
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(Guide, AHoleLetsTouchesThroughUntilTheBubbleCloses) {
    kit::Button(*page, "MIDDLE").CenterAt({0.5f, 0.45f});
    // The hole is switched on once for two bubbles. Closing the first one ends it, so the second
    // bubble covers the same button again.
    bubble->EnableHole(true);
    for (const bool reachable : {true, false}) {
        bubble->Show({.text = "Look!", .acceptButtonText = ""});
        EXPECT_EQ(game.CanTap("MIDDLE"), reachable);
        bubble->ClosePopup();
    }
}

TEST_F(Guide, TheShopNudgeMustBeAnsweredAndComesOnce) {
    InventoryManager::Profile().shopIntroduced = false;
    InventoryManager::Profile().softCurrency = 9999;
    InventoryManager::Instance().TryShowShopIntroduction();
    // A tap beside the bubble does not dismiss it, or the button tapped next could not be found.
    game.Tap(Vec2(270, 200));
    game.Tap("GO TO SHOP");
    EXPECT_EQ(game.View(), "Shop");
    InventoryManager::Instance().TryShowShopIntroduction();
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(Guide, AStepListRunsInOrderAndStopsAndRestoresTime) {
    auto& tutorial = page->Add<TutorialComponent>(FromJson<std::vector<Step>>(R"([
        {"text": "One", "buttonText": "OK", "character": "Captain", "stopTime": true, "moveToNextStep": true},
        {"text": "Two", "highlight": ["first"], "pointerTarget": "first"},
        {"text": "Three", "buttonText": "OK", "stopTime": true, "moveToNextStep": true}])")
                                                      .value());
    tutorial.steps[1].closePopupCallback = Note("closed");
    // Asking for the second step before the first has run shows nothing.
    tutorial.RunTutorialStep({}, 1);
    EXPECT_FALSE(bubble->IsActive());

    tutorial.RunTutorialStep({}, 0);
    EXPECT_TRUE(game.HasText("Captain Vaze"));
    EXPECT_EQ(Time().Scale(), 0);
    game.Tap("guide-accept");
    EXPECT_EQ(Time().Scale(), 1);
    // This step has no moveToNextStep, so tapping its highlighted button closes the bubble but
    // leaves the list running until the next call to RunTutorialStep.
    game.Tap("first");
    EXPECT_EQ(notes, "button closed ");
    EXPECT_TRUE(tutorial.isRunning && !bubble->IsActive());

    tutorial.RunTutorialStep();
    // The list counts as finished as soon as its last step is up, although that bubble still waits
    // for its button and holds time until then.
    EXPECT_FALSE(tutorial.isRunning);
    game.Tap("guide-accept");
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(Guide, TheFloatingCharacterOpensTheFirstLessonThatIsDue) {
    struct Lessons : Owner, CarShowLessonHooks, HarbourViewHooks {
        void RunEntryTutorialStep() override { opened += "entry "; }
        void RunAfterPortTutorialStep() override { opened += "start "; }
        void RunClaimRewardsTutorialStep() override { opened += "claim "; }
        void ShowAuctionsWindow() override { opened += "harbour "; }
        std::string opened;
    } lessons;
    ConnectHooks<CarShowLessonHooks>(lessons);
    ConnectHooks<HarbourViewHooks>(lessons);
    PlayerProfile& profile = InventoryManager::Profile();
    // The flags stand in the order in which the lessons fall due. All start false, and each is set
    // once its lesson has opened, so the next tap finds the following one.
    const auto flags = {&profile.carShowIntroduced, &profile.auctionsIntroduced, &profile.carShowStartIntroduced,
                        &profile.carShowClaimRewardsIntroduced};
    for (bool* flag : flags) *flag = false;
    profile.carShowData.isRewardClaimed = false;

    auto& character = page->Add<FloatingCharacter>().Named("due");
    for (bool* flag : flags) {
        character.Show(true);
        game.Tap("due");
        EXPECT_FALSE(character.IsActive());
        *flag = true;
    }
    EXPECT_EQ(lessons.opened, "entry harbour start claim ");
}

TEST(GuideBubble, GrowsWithItsVisibleText) {
    for (const auto& [length, height] : {std::pair{44, 170}, {45, 220}, {114, 270}, {159, 320}, {160, 390}}) {
        // The tags do not count and the curly quote counts as one character, though it takes three
        // bytes in UTF-8. For 44 the text shows the quote and 43 letters and stays at 170; one
        // more letter gives 220.
        const std::string text = "<color=#04AE00><b>’</b></color>" + std::string(length - 1, 'x');
        EXPECT_EQ(CharacterDialogPopup::BubbleHeightFor(text), height) << length;
    }
    // The second argument is the least width: the word needs 250, so 150 grows and 300 stays. In
    // the last case only ">>" is visible, so 150 is enough.
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("CONTINUE", 150), 250);
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("CONTINUE", 300), 300);
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("<size=60>>></size>", 150), 150);
}

}  // namespace
}  // namespace torvane
