/*
 * Checks settings that come from stored switches and a calendar day that comes from a server's
 * Date header, each inside a running game.
 */
#include <gtest/gtest.h>

#include "core/settings/net_time_manager.h"
#include "core/settings/save_data.h"
#include "platform/haptics/haptics.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"
#include "support/loopback_server.h"
#include "support/time_zone.h"

namespace torvane {
namespace {

TEST(SaveData, VolumesStartFromTheOlderSwitches) {
    CoreGame game;
    LocalStore::Instance().SetInt("SOUND_ENABLED", 0);
    EXPECT_EQ(SaveData::SoundVolume(), 0);
    // Reading the volume has also stored it: with 1 as the fallback, a 0 can only come from the
    // store.
    EXPECT_EQ(LocalStore::Instance().GetFloat("SOUND_VOLUME", 1), 0);
    EXPECT_EQ(SaveData::MusicVolume(), 1);
}

TEST(SaveData, TheStoredSwitchDecidesWhetherTheDeviceVibrates) {
    CoreGame game;
    int vibrations = 0;
    Haptics::Instance().played.Subscribe(Scenes().Kept(), [&](HapticPattern) { ++vibrations; });
    LocalStore::Instance().SetInt("VIBRATIONS_ENABLED", 0);
    // The switch was written straight to the store, so it takes a reload to act on it;
    // SetVibrations below works at once.
    game.Reload();
    Haptics::Play(HapticPattern::Warning);
    EXPECT_EQ(vibrations, 0);
    SaveData::SetVibrations(true);
    Haptics::Play(HapticPattern::Warning);
    EXPECT_EQ(vibrations, 1);
}

// The device's date plays no part while the game runs; the time spent in the background counts, but a clock turned
// back meanwhile takes nothing off.
TEST(NetTime, TheDayComesFromTheServerAndGoesOnInTheBackground) {
    // Two hours ahead of GMT, so the server's 21:59:50 is 23:59:50 here. After 5 seconds it is
    // still day 19,723, and after 11 it is past midnight.
    const ScopedTimeZone zone("EET-2");
    LoopbackServer server;
    server.Answer("/time", {.headers = {{"Date", "Mon, 01 Jan 2024 21:59:50 GMT"}}});
    server.Answer("/garbled", {.headers = {{"Date", "New Year's Day"}}});
    CoreGame game;
    const NetTimeManager& time = game.Root().Add<NetTimeManager>(server.Url("/time"));
    const NetTimeManager& garbled = game.Root().Add<NetTimeManager>(server.Url("/garbled"));
    const NetTimeManager& failed = game.Root().Add<NetTimeManager>(server.Url("/missing"));
    game.runtime.RunFor(5);
    EXPECT_EQ(time.GetDaysSinceEpoch(), 19'723);
    game.runtime.RunFor(6);
    EXPECT_EQ(time.GetDaysSinceEpoch(), 19'724);
    game.Away(10 * DateTime::kSecondsPerDay);
    EXPECT_EQ(time.GetDaysSinceEpoch(), 19'734);
    // The clock goes back three days, yet the day stays where the ten days away had brought it.
    game.Away(-3 * DateTime::kSecondsPerDay);
    EXPECT_EQ(time.GetDaysSinceEpoch(), 19'734);
    // Without a readable date there is no day at all, and the device's own date does not stand in
    // for it.
    EXPECT_FALSE(garbled.GetDaysSinceEpoch());
    EXPECT_FALSE(failed.GetDaysSinceEpoch());
}

}  // namespace
}  // namespace torvane
