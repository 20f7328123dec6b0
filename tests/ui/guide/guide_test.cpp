/*
 * Plays the guide in a running game: speech bubbles, step lists, the floating character and the
 * pointing hand. A bubble blocks the screen except for objects it lifts or a hole it leaves, and
 * closing it frees touches and restores time. The tests tap as a player would and then read the
 * order of callbacks from a string of notes. Bubble measurements need no game and are checked
 * directly.
 */
#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "platform/widgets/canvas.h"
#include "ui/guide/floating_character.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/guide/tutorial_component.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

// A page with two buttons, which the guide talks about.
class Guide : public testing::Test {
protected:
    // The page can only be added once the game has its layers, which is why the widgets are
    // pointers filled here. Taps find the buttons by the names given to them.
    void SetUp() override {
        game.StartReadyToPlay();
        bubble = &CharacterDialogPopup::Instance();
        page = &kit::Page(UIManager::Instance().Layer(UiLayer::Panels));
        first = &kit::Button(*page, "FIRST").Named("first");
        second = &kit::Button(*page, "SECOND").Named("second");
        first->OnClick(*page, Note("button"));
    }
    // Every word is followed by a space, so the expected strings end in one. The action keeps a
    // pointer to the fixture and must not outlive it.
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
    // Time is stopped by the test and not by the bubble, yet closing the bubble sets the scale to
    // 1 all the same.
    Time().SetScale(0);
    bubble->Show({.text = "Tap it!",
                  .acceptButtonText = "",
                  .objectsToHighlight = {first},
                  .closePopupCallback = Note("closed"),
                  .highlightedObjectClickCallback = Note("clicked"),
                  .targetTransform = first});
    EXPECT_EQ(game.Screen().targets.size(), 1u);
    game.Tap("first");
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_TRUE(game.CanTap("second"));
    game.Tap("first");
    // The button's own click comes first, then the closing, then the click on the lifted object.
    // The second tap adds only "button", as the callbacks went with the bubble.
    EXPECT_EQ(notes, "button closed clicked button ");
}

TEST_F(Guide, ANewLiftWaitsForTheLastAndSurvivesItsObjectsEnd) {
    bubble->Show({.text = "One", .acceptButtonText = "", .objectsToHighlight = {first}, .targetTransform = first});
    // The object disappears while it is lifted, so the guide has to put down something that no
    // longer exists. The pointer must not be used from here on.
    first->Destroy();
    game.Wait(0.1);
    bubble->Show({.text = "Two", .acceptButtonText = "", .objectsToHighlight = {second}});
    // The second button is not lifted yet, because the first lift has not been taken back. Once it
    // is, a tap on the second closes the bubble, which shows that its own lift then took effect.
    EXPECT_FALSE(game.CanTap("second"));
    bubble->HideHighlightedObjects();
    game.Tap("second");
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(Guide, AHoleLetsTouchesThroughUntilTheBubbleCloses) {
    kit::Button(*page, "MIDDLE").CenterAt({0.5f, 0.45f});
    // Asked for once but checked with two bubbles: the hole serves the first, and closing that one
    // removes it.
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
    Wallet::Instance().TryShowShopIntroduction();
    // A tap beside the bubble must leave it open; otherwise the button tapped next would no longer
    // be there.
    game.Tap(Vec2(270, 200));
    game.Tap("GO TO SHOP");
    EXPECT_EQ(game.View(), "Shop");
    Wallet::Instance().TryShowShopIntroduction();
    EXPECT_FALSE(bubble->IsActive());
}

TEST_F(Guide, AStepListRunsInOrderAndStopsAndRestoresTime) {
    auto& tutorial = page->Add<TutorialComponent>(FromJson<std::vector<Step>>(R"([
        {"text": "One", "buttonText": "OK", "character": "Captain", "stopTime": true, "moveToNextStep": true},
        {"text": "Two", "highlight": ["first"], "pointerTarget": "first"},
        {"text": "Three", "buttonText": "OK", "stopTime": true, "moveToNextStep": true}])")
                                                      .value());
    // Callbacks are not part of the JSON, so this one is attached to the finished step. Index 1 is
    // the step "Two".
    tutorial.steps[1].closePopupCallback = Note("closed");
    // Starting in the middle does nothing while step 0 has not run.
    tutorial.RunTutorialStep({}, 1);
    EXPECT_FALSE(bubble->IsActive());

    tutorial.RunTutorialStep({}, 0);
    EXPECT_TRUE(game.HasText("Captain Vaze"));
    EXPECT_EQ(Time().Scale(), 0);
    // Accepting the first step restarts time and, through moveToNextStep, opens the second, which
    // lifts the button tapped below.
    game.Tap("guide-accept");
    EXPECT_EQ(Time().Scale(), 1);
    game.Tap("first");
    EXPECT_EQ(notes, "button closed ");
    // The second step does not move on by itself: its bubble is closed, but the list waits for the
    // next call.
    EXPECT_TRUE(tutorial.isRunning && !bubble->IsActive());

    tutorial.RunTutorialStep();
    // The list counts as finished as soon as its last step is on show, before the player accepts
    // it. That step also asks to move on, although none follows, and this must raise no error.
    EXPECT_FALSE(tutorial.isRunning);
    game.Tap("guide-accept");
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(Guide, TheFloatingCharacterOpensTheFirstLessonThatIsDue) {
    // One object answers both sets of hooks, so that a single string records the order across
    // them.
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
    // Listed in the order in which the lessons fall due. With all four cleared, the character must
    // pick the first; setting a flag after its tap makes the next one due.
    const auto flags = {&profile.carShowIntroduced, &profile.auctionsIntroduced, &profile.carShowStartIntroduced,
                        &profile.carShowClaimRewardsIntroduced};
    for (bool* flag : flags) *flag = false;
    profile.carShowData.isRewardClaimed = false;

    auto& character = page->Add<FloatingCharacter>().Named("due");
    for (bool* flag : flags) {
        // A tap hides the character, so it has to be shown again for each lesson.
        character.Show(true);
        game.Tap("due");
        EXPECT_FALSE(character.IsActive());
        *flag = true;
    }
    EXPECT_EQ(lessons.opened, "entry harbour start claim ");
}

TEST(GuideBubble, GrowsWithItsVisibleText) {
    for (const auto& [length, height] : {std::pair{44, 170}, {45, 220}, {114, 270}, {159, 320}, {160, 390}}) {
        // The apostrophe takes three bytes but counts as one character, and the tags count as
        // none. If bytes were counted, the text of 44 would measure 46 and already get the height
        // of 220.
        const std::string text = "<color=#04AE00><b>’</b></color>" + std::string(length - 1, 'x');
        EXPECT_EQ(CharacterDialogPopup::BubbleHeightFor(text), height) << length;
    }
    // The second argument is a minimum: the caption needs 250, which beats 150 but not 300. In the
    // last case only two characters are visible, so the minimum stands.
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("CONTINUE", 150), 250);
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("CONTINUE", 300), 300);
    EXPECT_EQ(CharacterDialogPopup::ButtonWidthFor("<size=60>>></size>", 150), 150);
}

// A hand put on a button turns about its fingertip, or moves it along the button, so that its palm covers no text
// beside it and it stays on the screen; where nothing is in its way it keeps the side it was given.
TEST(GuideHand, KeepsItsPalmOffTextsAndItsPictureOnTheScreen) {
    struct Case {
        const char* what;
        Vec2 buttonAnchor, buttonOffset;
        // Where a caption stands beside the button, from its centre; none at (0, 0).
        Vec2 captionOffset;
        bool keepsItsSide;
    };
    // In the third case the centres are 260 apart and each box is 200 wide, so 60 units separate
    // button and caption, and a palm pointing right would cover the words.
    const Case cases[] = {
        {"in the open", anchor::kCenter, {0, 0}, {0, 0}, true},
        {"at the right edge", anchor::kRight, {-10, 0}, {0, 0}, false},
        {"with a caption to its right", anchor::kCenter, {-150, 0}, {260, 0}, false},
        {"in the lower right corner, a caption under it", anchor::kBottomRight, {-10, -160}, {0, 110}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameDriver game;
        game.StartReadyToPlay();
        // Opaque, so that nothing but the caption is to be read.
        Widget& layer = UIManager::Instance().Layer(UiLayer::Panels).Add<Widget>().Fill().Background(theme::kWhite);
        Button& button = kit::Button(layer, "GO");
        button.Floating().Size(200, 90).At(c.buttonAnchor, c.buttonOffset);
        Label* caption = nullptr;
        if (c.captionOffset != Vec2(0)) {
            caption = &kit::Heading(layer, "Purple");
            caption->Floating().Size(200, 60);
        }
        // Lets the button be laid out, since the caption is placed from its centre on the canvas.
        game.Wait(0.1);
        if (caption) caption->SetCanvasCenter(button.CanvasCenter() + c.captionOffset);
        // The fingertip at the button's right end, the palm off to the right.
        HandForTutorial& hand = button.Add<HandForTutorial>();
        // Without this the hand would keep moving, and the measurements below would depend on the
        // moment.
        hand.DoNotAnimate();
        hand.SetPosition({80, 0});
        game.Wait(0.5);

        Widget& picture = *hand.Children<Widget>().front();
        const Vec2 size = picture.GetSize();
        const Rect screen = Rect::Between({0, 0}, GetCanvas().Size());
        // Fractions of the picture's size, mapped through its transform because the hand may be
        // turned. The screen is widened by one unit to allow for rounding.
        for (const Vec2 corner : {Vec2{0.02f, 0.2f}, Vec2{0.94f, 0.2f}, Vec2{0.02f, 0.86f}, Vec2{0.94f, 0.86f}})
            EXPECT_TRUE(screen.Inset(-1).Contains(picture.LocalToCanvas().Apply(corner * size)));
        if (caption) {
            const Rect words = caption->LocalToCanvas().Apply(caption->TextRect());
            // Tests 32 points spread over the words, each in the middle of its cell, the first at
            // 1/16 of the width. They are converted to the picture's own axes, so the palm remains
            // a plain rectangle there however the hand is turned: the right 55 per cent, without a
            // tenth at top and bottom.
            int under = 0;
            for (int column = 0; column < 8; ++column) {
                for (int row = 0; row < 4; ++row) {
                    const Vec2 local =
                        picture.ToLocal(words.Min() + words.Size() * Vec2((column + 0.5f) / 8, (row + 0.5f) / 4));
                    under += local.x >= size.x * 0.45f && local.x <= size.x && local.y >= size.y * 0.1f &&
                             local.y <= size.y * 0.9f;
                }
            }
            EXPECT_EQ(under, 0) << "the palm lies on the caption";
        }
        // The negative inset enlarges the button by 12 on each side. The centre of the hand is its
        // fingertip, not the middle of its picture.
        const Rect pressable = button.CanvasRect().Inset(Insets(-12));
        EXPECT_TRUE(pressable.Contains(hand.CanvasCenter())) << "the fingertip has left the button";
        if (c.keepsItsSide) {
            EXPECT_EQ(hand.Rotation(), 0);
            EXPECT_EQ(hand.Scale(), Vec2(1));
        }
    }
}

}  // namespace
}  // namespace torvane
