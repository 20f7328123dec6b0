/*
 * Opens the hidden cheat panel by tapping the sound and vibration icons of the settings in the
 * order the build settings give, then checks what its options do to the profile. Builds without
 * the panel skip these tests. The reset is followed by a restart, because only a new start shows
 * whether some saved copy brings the old progress back.
 */
#include "services/debug/debug_panel.h"

#include <gtest/gtest.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/services/device/build_settings.h"
#include "support/installation.h"
#include "trading/market/auctions_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

bool HasDebugPanel() {
    return UIManager::Instance().GetWindow<DebugPanel>() != nullptr;
}

void TapIcons(GameDriver& game, const std::string& taps) {
    // An S stands for the sound icon, and every other character for the vibration icon.
    for (const char tap : taps) game.Tap(tap == 'S' ? "sound-icon" : "vibration-icon");
}

void OpenDebugPanel(GameDriver& game) {
    game.Tap("settings");
    TapIcons(game, BuildSettings::Instance().debugPanelTaps);
}

TEST(DebugPanel, OnlyTheWholeSequenceOpensTheCheats) {
    GameDriver game;
    game.StartReadyToPlay();
    if (!HasDebugPanel()) GTEST_SKIP() << "built without the debug panel";
    const std::string taps = BuildSettings::Instance().debugPanelTaps;
    game.Tap("settings");
    // All taps but the last, then the last one after reopening the settings. Together they make
    // the whole sequence, but closing the window in between has to start it over.
    TapIcons(game, taps.substr(0, taps.size() - 1));
    game.Tap("close");
    game.Tap("settings");
    TapIcons(game, taps.substr(taps.size() - 1));
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("LevelPlus"));
    game.Tap("close");

    OpenDebugPanel(game);
    // The order matters: the balances are cleared before the additions, so they end at exactly
    // 10,000 + 100,000 cash and 10 + 100 gems.
    for (const char* option : {"LevelMinus", "ClearCashAndGems", "Add10Gems", "Add100Gems", "Add10KCash", "Add100KCash",
                               "AddClassicCar", "SetAuctionsTime1Minute", "LevelPlus"}) {
        game.Tap(option);
    }
    const PlayerProfile& profile = InventoryManager::Profile();
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.softCurrency, 110'000);
    EXPECT_EQ(profile.premiumCurrency, 110);
    EXPECT_EQ(profile.unlockedClassicCars.size(), 1);
    // The countdown goes on during the remaining taps, hence the tolerance of 2 seconds.
    EXPECT_NEAR(AuctionsManager::Instance().TimeLeftToNextAuctions(), 60, 2);
}

TEST(DebugPanel, AResetQuitsAndLeavesNoCopyWithOrWithoutTheBackend) {
    for (const char* backend : {"", "off"}) {
        GameDriver game({.services = {.backend = backend}});
        game.StartReadyToPlay([](PlayerProfile& profile) { profile.level = 5; });
        if (!HasDebugPanel()) GTEST_SKIP() << "built without the debug panel";
        // Playing on and going away lets level 5 be saved first, so that there is a copy for the
        // reset to remove.
        game.Wait(10);
        game.Away(1);
        OpenDebugPanel(game);
        game.Tap("ResetProgress");
        game.Wait(1);
        ASSERT_FALSE(game.IsRunning()) << backend;
        game.Restart();
        // Any copy that survived the reset would bring back level 5 here.
        EXPECT_EQ(InventoryManager::Profile().level, 0);
        EXPECT_FALSE(IsTutorialCompleted());
    }
}

}  // namespace
}  // namespace torvane
