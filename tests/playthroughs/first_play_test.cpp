// The guided first play, from an empty data folder.
#include <gmock/gmock.h>

#include "career/tutorial/tutorial_fsm.h"
#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "driver/game_driver.h"
#include "platform/runtime/random.h"
#include "platform/storage/local_store.h"
#include "support/new_player.h"
#include "trading/clients/bartering_config.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auctions_manager.h"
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

TEST(FirstPlayTest, TheSliderBubbleHoldsTouchesForASecond) {
    NewPlayer player(2);
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([&] { return player.game.HasText("Use slider"); }));
    EXPECT_FALSE(UIManager::IsEventSystemEnabled());
    player.game.Wait(0.8);
    EXPECT_FALSE(UIManager::IsEventSystemEnabled());
    player.game.Wait(0.3);
    EXPECT_TRUE(UIManager::IsEventSystemEnabled());
}

// However the chance is tuned, the end of the track reaches the dot, or no drag could move the lesson on.
TEST(FirstPlayTest, TheEndOfTheTrackReachesADotThatTheChanceNeverReaches) {
    NewPlayer player(2);
    GameDriver& game = player.game;
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([&] { return game.HasText("Use slider"); }));
    Config<BarteringConfig>().algorithmV2.minimumEndChanceStyleMatching = 0.9f;
    game.Wait(1.1);
    const TouchTarget slider = game.Find("price").value();
    game.Drag(slider.point, slider.point + Vec2(slider.size.x, 0));
    game.WaitFor("Place your offer.", 2);
}

// A player who lets go of the handle right over the yellow dot has done what the bubble asked, on every shape of window
// and whatever the client's budget makes of the slider's range.
TEST(FirstPlayTest, StoppingOnTheDotCounts) {
    for (const glm::ivec2 window : {glm::ivec2(540, 960), glm::ivec2(540, 1170), glm::ivec2(720, 960)}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << window.x << 'x' << window.y << " seed " << seed);
            NewPlayer player(seed, window);
            player.dotOvershoot = 0;
            ASSERT_NO_FATAL_FAILURE(
                player.PlayUntil([] { return TutorialFSM::Instance().CurrentState() == Lesson::MissionsFirst; }));
            EXPECT_TRUE(player.Saw("Try lowering the price"));
        }
    }
}

// The bubble that praises a sale stands over the sale's result, and the list of cars comes back when it is closed.
TEST(FirstPlayTest, ThePraiseForASaleStandsOverItsResult) {
    const std::pair<Lesson, const char*> kSales[] = {{Lesson::Bartering, "You sold your last car!"},
                                                     {Lesson::BarteringSecond, "Car sold. Solid work!"}};
    for (const auto& sale : kSales) {
        const Lesson lesson = sale.first;
        const char* praise = sale.second;
        SCOPED_TRACE(praise);
        NewPlayer player(6);
        GameDriver& game = player.game;
        // The lesson's last sale, or the second lesson's first, as the result comes up.
        ASSERT_NO_FATAL_FAILURE(player.PlayUntil([&] {
            return TutorialFSM::Instance().CurrentState() == lesson && game.HasText("Car sold!") &&
                   (lesson != Lesson::Bartering || InventoryManager::Profile().cars.empty());
        }));
        game.WaitFor(praise);
        EXPECT_TRUE(game.HasText("Car sold!"));
        EXPECT_FALSE(game.CanTap("sell-car-0"));
        game.Tap("guide-accept");
        game.Wait(0.5);
        EXPECT_FALSE(game.HasText("Car sold!"));
    }
}

// While a campaign runs, a lost client is replaced at once and the player goes on from the slider, with no bubble.
TEST(FirstPlayTest, AClientLostDuringACampaignLeadsStraightBackToTheSlider) {
    NewPlayer player(11);
    GameDriver& game = player.game;
    ASSERT_NO_FATAL_FAILURE(
        player.PlayUntil([] { return TutorialFSM::Instance().CurrentState() == Lesson::BarteringSecond; }));
    InventoryManager::Profile().campaignData.PurchaseCampaign(600);
    // Asks the most, so that the client walks out.
    player.greed = [] { return 1.0f; };
    const ClientPtr lost = BarteringManager::CurrentClient();
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([&] {
        const ClientPtr client = BarteringManager::CurrentClient();
        return client && client != lost;
    }));
    ASSERT_EQ(lost->refusals, 3);
    game.Wait(3);
    EXPECT_FALSE(game.HasText("Client's waiting!"));
    EXPECT_FALSE(player.Saw("You failed to sell a car"));
    ASSERT_TRUE(UIManager::IsEventSystemEnabled());

    game.Tap("sell-car-0");
    game.Wait(0.5);
    const HandForTutorial* hand = Scenes().Root().FindFirst<HandForTutorial>();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsActiveInHierarchy());
    player.greed = [] { return 0.05f; };
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
    ExpectAWorkingGame(game);
}

// A new market would take away the trucks that the lesson is about, and so would the answer to the question whether
// to prolong it.
TEST(FirstPlayTest, TheMarketStandsStillForItsLessonAndAsksNothing) {
    NewPlayer player(7);
    ASSERT_NO_FATAL_FAILURE(
        player.PlayUntil([] { return TutorialFSM::Instance().CurrentState() == Lesson::Auctions; }));
    const auto offers = InventoryManager::Instance().marketData.currentAdvertisements;
    AuctionsManager::Instance().SetElapsedTime(598);
    player.game.Wait(5);
    EXPECT_EQ(InventoryManager::Instance().marketData.currentAdvertisements, offers);
    EXPECT_FALSE(player.game.CanTap("PROLONG"));
    ASSERT_NO_FATAL_FAILURE(player.PlayUntil([] { return !NewPlayer::IsInTutorial(); }));
    ExpectAWorkingGame(player.game);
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
