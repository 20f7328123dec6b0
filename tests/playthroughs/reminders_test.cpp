// Coming back to the game with and without a reminder on the desktop.
#include <gmock/gmock.h>

#include "driver/game_driver.h"
#include "platform/services/notifications/local_notifications.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Reminders, OnlyTheReturnThatFollowsOneIsCreditedToIt) {
    GameDriver game;
    game.StartReadyToPlay();
    game.Wait(1);
    game.ClearRecords();

    // The calendar moves on two days while the game is paused, and whatever is due is shown before
    // it resumes. That order makes this first return the one credited to a push.
    Runtime& runtime = game.MakeCurrent();
    runtime.SetPaused(true);
    runtime.clock.SkipCalendar(2 * 24 * 3600);
    Service<LocalNotifications>().ShowDue();
    runtime.SetPaused(false);
    game.Wait(1);
    // No reminder is shown during this second absence, so the return must read as organic.
    game.Away(3600);
    game.Wait(1);

    std::vector<std::string> sources;
    for (const ReportedEvent& event : game.Events()) {
        if (event.name == "IS-app-open") sources.push_back(event.value);
    }
    EXPECT_THAT(sources, ElementsAre(StartsWith("push-"), "organic"));
}

}  // namespace
}  // namespace torvane
