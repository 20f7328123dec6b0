#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "ui/hud/bottom_hud.h"
#include "ui/hud/hud_hooks.h"
#include "ui/hud/top_hud.h"

namespace torvane {
namespace {

using View = UIManager::View;

// A harbour in mid-auction, which asks before it lets go.
struct BusyHarbour : Component, HarbourLeaveHooks {
    // While busy it keeps the action and answers false, so the change of view waits until someone
    // runs it. Otherwise it answers true and leaves the action unused, as the caller goes ahead
    // itself.
    bool TryLeave(Action afterLeaving) override {
        if (isBusy) leave = std::move(afterLeaving);
        return !isBusy;
    }
    bool isBusy = true;
    Action leave;
};

TEST(HudTest, CashBeyondTwoBillionCountsUpWhileGameTimeStandsStill) {
    GameDriver game;
    // Beyond 2,147,483,647, the largest 32-bit signed number, so an amount narrowed anywhere on
    // its way to the label would show.
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.softCurrency = 2'500'000'000; });
    Time().SetScale(0);
    Wallet::Instance().AddSoftCurrency(500'000'000);
    game.Wait(0.35);
    const std::string midway = game.Find("cash")->text;
    // Part of the way from 2.5 to 3 billion. Only the first decimal is fixed, because the exact
    // value depends on the frame that is read.
    EXPECT_TRUE(midway.starts_with("2.7") && midway.ends_with("B")) << midway;
    game.Wait(0.5);
    EXPECT_EQ(game.Find("cash")->text, "3B");
}

TEST(HudTest, GemsShowWholeAtTheStartAndInThousandsOnceTheyChange) {
    struct Case {
        int gems;
        std::string atStart, afterTwoMore;
    };
    // Two more gems make 1,590, 1,000 and 250,002, shown as 1.6K, 1K and 250K. The start shows
    // every digit, so the longest figure must also fit its place uncut.
    for (const Case& c : {Case{1588, "1588", "1.6K"}, {998, "998", "1K"}, {250'000, "250000", "250K"}}) {
        GameDriver game;
        game.StartReadyToPlay([&](PlayerProfile& profile) { profile.premiumCurrency = c.gems; });
        EXPECT_EQ(game.Find("gems")->text, c.atStart);
        EXPECT_TRUE(game.Screen().cutTexts.empty()) << c.atStart;
        Wallet::Instance().AddPremiumCurrency(2);
        game.Wait(1);
        EXPECT_EQ(game.Find("gems")->text, c.afterTwoMore);
    }
}

TEST(HudTest, BothBarsWaitForTheHarbourToLetGo) {
    for (const auto& [button, view] : {std::pair{"Garage", "Garage"}, {"gems", "Shop"}}) {
        GameDriver game;
        game.StartReadyToPlay();
        auto& harbour = UIManager::Instance().Add<BusyHarbour>();
        ConnectHooks<HarbourLeaveHooks>(harbour);
        game.Tap(button);
        EXPECT_EQ(game.View(), "Map");

        // Cleared before the action runs, so that the harbour would let it pass if it asked again.
        harbour.isBusy = false;
        ASSERT_TRUE(harbour.leave);
        harbour.leave();
        EXPECT_EQ(game.View(), view);
    }
}

TEST(HudTest, TheCareerButtonCountsClaimsUntilALevelUpIsPending) {
    constexpr ChallengeStatus kOpen{}, kDone{.isCompleted = true}, kClaimed{.isCompleted = true, .isClaimed = true};
    struct Case {
        std::vector<ChallengeStatus> statuses;
        std::string badge;
        bool levelUp;
    };
    GameDriver game;
    game.StartReadyToPlay();
    Widget& career = BottomHud::Instance().ButtonOf(View::Missions);
    // The badge counts what is completed but not claimed, two in the second row. In the third
    // everything is completed and one claim is open, so the level-up marker replaces the count;
    // with nothing left to claim, both are off. All rows share one game, so each must also clear
    // what the row before it showed.
    for (const Case& row : std::vector<Case>{{{}, "", false},
                                             {{kDone, kDone, kClaimed, kOpen}, "2", false},
                                             {{kDone, kClaimed}, "", true},
                                             {{kClaimed, kClaimed}, "", false}}) {
        InventoryManager::Profile().challengeStatuses = row.statuses;
        BottomHud::Instance().RefreshMissionsBadge();
        const Label& badge = *career.FindFirst<Label>("badge");
        // A hidden badge counts as empty, whatever text it may still hold.
        EXPECT_EQ(badge.IsActive() ? badge.Text() : "", row.badge);
        EXPECT_EQ(career.FindFirst<Widget>("level-up-marker")->IsActive(), row.levelUp);
    }
}

}  // namespace
}  // namespace torvane
