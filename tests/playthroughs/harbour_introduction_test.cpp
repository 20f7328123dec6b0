// From the mayor's call to the first car show's reward, by touch alone.
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "support/harbour_lesson.h"
#include "trading/clients/client_generator.h"
#include "trading/selling/perfect_match_reward_window.h"
#include "ui/rewards/reward_window.h"

namespace torvane {
namespace {

PlayerProfile& Profile() {
    return InventoryManager::Profile();
}

class HarbourIntroduction : public testing::Test {
protected:
    void SetUp() override { game.StartReadyToPlay(Prepare); }

    static void Prepare(PlayerProfile& profile) { PrepareForHarbourLesson(profile); }

    void Read(int bubbles) {
        for (int i = 0; i < bubbles; ++i) game.Tap("guide-accept");
    }

    // From the mayor's first words, once he has begun, to the way out of the classic car's page.
    void MeetTheFirstClassic() {
        Read(5);
        game.Tap("museum");
        Read(1);
        game.Tap("ClassicCarTile0");
        game.WaitFor("Year 1957");
        Read(1);
        game.Tap("CarShowBack");
    }

    // Does what the screen asks for, as a player who follows the hand would. False when the taps ran out first.
    bool FollowTheGuide(int taps) {
        for (; taps > 0 && !Profile().carShowStartIntroduced; --taps) {
            std::string next;
            game.WaitUntil([&] { return !(next = Suggested()).empty(); }, "something to do");
            game.Tap(next);
            game.Wait(1.2);
        }
        return Profile().carShowStartIntroduced;
    }

    std::string Suggested() { return HarbourLessonNextTap(game.Screen()); }

    GameDriver game;
};

TEST_F(HarbourIntroduction, LeadsFromTheMayorsCallToTheFirstShowsReward) {
    game.Tap("floating-character");
    MeetTheFirstClassic();
    EXPECT_THAT(Profile().unlockedClassicCars, testing::ElementsAre("Bimble"));

    game.Tap("harbor");
    game.WaitFor("Wait a second for the ship");
    Read(1);
    EXPECT_FALSE(game.CanTap("container 0"));
    game.WaitFor("container 0");
    EXPECT_THAT(game.Sounds(), testing::Contains("horn"));

    game.Tap("floating-character");
    Read(4);
    game.Tap("container 0");
    game.Tap("container 0");
    Read(2);
    EXPECT_EQ(Profile().softCurrency, 120'000);
    game.Tap("PortStart0");
    Read(1);
    game.Tap("PortBid");
    Read(1);
    for (int bid = 0; bid < 4; ++bid) game.Tap("PortBid");
    Read(1);
    EXPECT_EQ(Profile().softCurrency, 55'000);
    game.Tap("PortCollect");
    EXPECT_GE(Profile().unlockedClassicCars.size(), 2u);
    EXPECT_EQ(Profile().lastSessionInfo.classicCarsFound, std::ssize(Profile().unlockedClassicCars) - 1);
    game.Tap("PortLeave");

    game.Tap("floating-character");
    Read(2);
    game.Tap("museum");
    Read(5);
    game.Tap("OrganizeCarShow");
    game.WaitFor("07:59:5");
    game.Tap("CarShowBack");

    const int gems = Profile().premiumCurrency;
    game.Away(8 * 3600);
    game.Tap("floating-character");
    Read(1);
    game.Tap("ClaimCarShowReward");
    game.WaitFor("OrganizeCarShow");
    game.Wait(1);
    EXPECT_EQ(Profile().premiumCurrency, gems + std::ssize(Profile().unlockedClassicCars));
    EXPECT_TRUE(Profile().carShowClaimRewardsIntroduced);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// However long the captain's lesson takes, the container that it is about stays on offer.
TEST_F(HarbourIntroduction, HoldsTheFirstContainerForItsLesson) {
    game.Tap("floating-character");
    MeetTheFirstClassic();
    game.Tap("harbor");
    game.WaitFor("Wait a second for the ship");
    Read(1);
    game.WaitFor("container 0");
    game.Tap("floating-character");
    Read(4);
    game.Tap("container 0");
    // Past the first container's time-out, short of the next delivery.
    game.Away(3400);
    game.Wait(3);
    EXPECT_TRUE(Profile().containersAvailable.at(0));
    game.Tap("container 0");
    Read(2);
    EXPECT_TRUE(game.CanTap("PortStart0"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// A perfect sale's reward that comes up as the mayor begins holds his gift back in the popup queue, behind itself.
TEST_F(HarbourIntroduction, LeavesNoGiftBehindThatAnotherPopupHeldBack) {
    game.Tap("floating-character");
    PerfectMatchRewardWindow::Instance().Show();
    MeetTheFirstClassic();

    game.Tap("claim-gift");
    game.Wait(1);
    EXPECT_FALSE(RewardWindow::Instance().IsQueued());
    game.Tap("harbor");
    game.WaitFor("Wait a second for the ship");
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

class HarbourIntroductionWithACollector : public HarbourIntroduction {
protected:
    void SetUp() override {
        game.StartReadyToPlay([](PlayerProfile& profile) {
            Prepare(profile);
            profile.carsSold = ClientGenerator::kCarsSoldIntervalForUniqueClient;
            profile.uniqueClientTutorialIntroduced = false;
        });
    }
};

// The collector's lesson sends the player to the map and speaks again a moment later, when the mayor may have begun.
TEST_F(HarbourIntroductionWithACollector, KeepsTheMayorsLessonWhenTheCollectorSpeaksMeanwhile) {
    game.Tap("Sell");
    game.WaitFor("Clients like this");
    game.Tap("guide-accept");
    game.Tap("Map");
    // Within the moment before the collector's next bubble, as an impatient thumb is.
    game.WaitFor("museum");
    for (const char* name : {"museum", "guide-close", "guide-close"}) game.Tap(game.Find(name).value().point);
    game.Wait(1);
    ASSERT_TRUE(game.HasText("I learned to drive in it"));

    Read(3);
    game.Tap("museum");
    game.Tap("guide-accept");
    EXPECT_FALSE(RewardWindow::Instance().IsShown() || RewardWindow::Instance().IsQueued());
    game.Tap("ClassicCarTile0");
    game.WaitFor("Year 1957");
    Read(1);
    game.Tap("CarShowBack");
    game.WaitFor("It won't stay long");
    game.Tap("guide-accept");
    game.Tap("harbor");
    game.WaitFor("Wait a second for the ship");
    EXPECT_TRUE(Profile().carShowIntroduced);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

class InterruptedHarbourIntroduction : public HarbourIntroduction, public testing::WithParamInterface<int> {};

TEST_P(InterruptedHarbourIntroduction, CanBeFinishedAfterARestart) {
    ASSERT_FALSE(FollowTheGuide(GetParam()));
    // Long enough for every container to time out, too short for the next delivery.
    game.Restart(3400);
    EXPECT_TRUE(FollowTheGuide(60));
    EXPECT_TRUE(Profile().carShowData.isActive);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// At the gift, in the hall, with the ship at sea, after the cash, in the auction, before COLLECT, before the show.
INSTANTIATE_TEST_SUITE_P(AfterTaps, InterruptedHarbourIntroduction, testing::Values(3, 9, 11, 15, 24, 29, 37));

}  // namespace
}  // namespace torvane
