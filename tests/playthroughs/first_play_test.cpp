// The guided first play, from an empty data folder.
#include <gmock/gmock.h>

#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "driver/game_driver.h"
#include "platform/runtime/random.h"
#include "platform/storage/local_store.h"
#include "support/new_player.h"
#include "trading/clients/bartering_manager.h"
#include "ui/guide/hand_for_tutorial.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

using Lesson = TutorialFSM::Lesson;

void ExpectAWorkingGame(GameDriver& game) {
    game.Wait(6);
    EXPECT_TRUE(IsTutorialCompleted());
    EXPECT_TRUE(UIManager::IsEventSystemEnabled());
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_FALSE(BarteringManager::Instance().hardcodedOutcome);
    EXPECT_TRUE(TutorialFSM::Instance().stage.sliderRow->IsInteractable());
    EXPECT_EQ(Scenes().Root().FindFirst<HandForTutorial>(), nullptr);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(FirstPlayTest, LeadsToLevelThreeOnEverySeedAndIsSavedAtOnce) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        NewPlayer player(seed);
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
        EXPECT_EQ(ReadProfile(LocalStore::Instance().GetString(kProfileKey))->VisibleLevel(), 3);
        EXPECT_EQ(InventoryManager::Profile().carsSold, 5);
        ExpectAWorkingGame(player.game);
    }
}

TEST(FirstPlayTest, AGreedyPlayerIsGuidedAndGetsTheFreeGem) {
    NewPlayer player(11);
    player.greed = [&] { return player.Saw("free gem") ? 0.05f : 1.0f; };
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
    EXPECT_TRUE(player.Saw("The price is still too high."));
    EXPECT_TRUE(player.Saw("Activate advertising now!"));
    ExpectAWorkingGame(player.game);
}

TEST(FirstPlayTest, StrayTouchesCannotStrandIt) {
    for (std::uint64_t seed = 21; seed <= 26; ++seed) {
        SCOPED_TRACE(seed);
        NewPlayer player(seed);
        Random fingers(seed);
        const auto meddle = [&] {
            for (int touch = 0; touch < 3 && NewPlayer::IsInTutorial(); ++touch) {
                std::vector<TouchTarget> targets = player.game.Screen().targets;
                std::erase_if(targets, [](const TouchTarget& target) { return target.name == "guide-skip"; });
                if (!targets.empty()) player.game.Tap(fingers.Pick(targets).point);
            }
        };
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }, meddle));
        EXPECT_EQ(InventoryManager::Profile().VisibleLevel(), 3);
    }
}

// Plays on to the moment the second truck of the market lesson is bought.
void PlayToTheSecondTruck(NewPlayer& player) {
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] {
        return TutorialFSM::Instance().CurrentState() == Lesson::Auctions &&
               InventoryManager::Profile().cars.size() == 2;
    }));
}

TEST(FirstPlayTest, TapsGoingOnAfterTheSecondAuctionBuyNoThirdTruck) {
    NewPlayer player(4);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSecondTruck(player));
    // Where the bid button was, and on the offers below it, while the market comes back.
    for (int tap = 0; tap < 30; ++tap) {
        player.game.Tap(Vec2(350, 795));
        player.game.Tap(Vec2(440, 650));
        player.game.Wait(0.05);
    }
    // Long enough for an auction opened by them to run to its end.
    player.game.Wait(15);
    EXPECT_EQ(InventoryManager::Profile().cars.size(), 2U);
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
    ExpectAWorkingGame(player.game);
}

TEST(FirstPlayTest, AThirdTruckBoughtAnywayKeepsTheWayToSellingOpen) {
    NewPlayer player(4);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSecondTruck(player));
    player.game.Wait(1.5);
    const auto isSentToSell = [&] {
        return player.game.CanTap("Sell") && Scenes().Root().FindFirst<HandForTutorial>() != nullptr;
    };
    ASSERT_TRUE(isSentToSell());
    // As the offer's button and the purchase report them.
    TutorialFSM::Instance().PerformNextTutorialAction();
    TutorialFSM::Instance().PerformNextTutorialAction();
    player.game.Wait(1);
    EXPECT_TRUE(isSentToSell());
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
    ExpectAWorkingGame(player.game);
}

TEST(FirstPlayTest, SkippingAtAnyBubbleLeavesAWorkingGame) {
    for (std::size_t bubbles = 1;; ++bubbles) {
        SCOPED_TRACE(bubbles);
        NewPlayer player(3);
        std::size_t met = 0;
        bool wasOffered = false;
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); },
                                                 [&] {
                                                     player.game.Wait(0.25);
                                                     const bool isOffered = player.game.CanTap("guide-skip");
                                                     if (isOffered && !wasOffered && ++met == bubbles)
                                                         player.game.Tap("guide-skip");
                                                     wasOffered = isOffered;
                                                 }));
        if (met < bubbles) break;
        ExpectAWorkingGame(player.game);
        EXPECT_EQ(player.game.View(), "Map");
        EXPECT_GE(InventoryManager::Profile().cars.size() + InventoryManager::Profile().carsSold, 3U);
    }
}

TEST(FirstPlayTest, TheSpareLessonsJoinTheMainOnesAndEndTheTutorial) {
    NewPlayer player(5);
    GameDriver& game = player.game;
    game.Tap("intro-skip");
    game.Tap("gdpr-accept");
    TutorialFSM::Instance().TransitionToState(Lesson::Map);
    for (const char* button : {"guide-accept", "CLAIM", "OK", "LET'S GO!"}) game.Tap(button);
    game.WaitFor("the first car!");
    EXPECT_EQ(InventoryManager::Profile().cars.size(), 3U);

    TutorialFSM::Instance().TransitionToState(Lesson::MissionsThird);
    game.Tap("guide-accept");
    EXPECT_TRUE(InventoryManager::Profile().barteringIntroduced);
    ExpectAWorkingGame(game);
}

TEST(FirstPlayTest, QuittingMidwayBeginsAgain) {
    NewPlayer player(5);
    ASSERT_NO_FATAL_FAILURE(
        player.PlayUntil([] { return TutorialFSM::Instance().CurrentState() == Lesson::Auctions; }));
    player.game.Restart();
    EXPECT_EQ(InventoryManager::Profile().carsSold, 0);
    player.game.WaitFor("intro-skip");
    player.PlayUntil([] { return !NewPlayer::IsInTutorial(); });
}

}  // namespace
}  // namespace torvane
