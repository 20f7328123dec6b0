/*
 * Follows the game from the splash screen through the login into the main scene, and checks what
 * is written to the local store on the way. Away, Restart and Quit stand in for a player who
 * leaves at an awkward moment: in the tutorial, on the splash screen, or with cash still being
 * paid out. The stored profile is read back from its text, so that a change which exists only in
 * memory is not mistaken for a saved one.
 */
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/remote/remote_config_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "core/scene_names.h"
#include "platform/storage/local_store.h"
#include "support/installation.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::int64_t StoredCash() {
    // Reads the saved text, not the live profile. A profile that cannot be read makes value()
    // throw, which fails the test.
    return ReadProfile(LocalStore::Instance().GetString(kProfileKey)).value().softCurrency;
}

TEST(Startup, ANewPlayerGoesThroughTheThreeScenesUnderTheCover) {
    GameDriver game;
    game.Start();
    std::vector<std::string> scenes;
    Owner listener;
    // Subscribed after the start, so the first scene is not in the list and only the garage and
    // main scenes are expected.
    Scenes().sceneLoaded.Subscribe(listener, [&](const std::string& scene) { scenes.push_back(scene); });
    game.Wait(0.9);
    EXPECT_FALSE(game.CanTap("DeviceLogin")) << "the version check comes first";

    game.Tap("DeviceLogin");
    game.WaitUntil([&] { return !scenes.empty(); }, "the garage scene");
    // The cover must still be up when the garage scene has loaded, and be gone once the main scene
    // is ready.
    EXPECT_TRUE(game.HasText("Opening the dealership"));
    game.Wait(3);
    EXPECT_THAT(scenes, ElementsAre(kGarageScene, kMainScene));
    EXPECT_FALSE(game.HasText("Opening the dealership"));
    EXPECT_EQ(StoredCash(), 2000);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Startup, ProgressBeforeTheEndOfTheTutorialIsNotSaved) {
    GameDriver game;
    game.Start();
    game.LogIn();
    Wallet::Instance().AddSoftCurrency(777);
    // Both ways of saving are tried, going away and a direct call, and neither may store the 777.
    game.Away(60);
    InventoryManager::SaveProfile();
    EXPECT_EQ(StoredCash(), 2000);
    EXPECT_THAT(TagValues(game, "IS-warning"), Contains("CloudSaveManager - creating PlayerProfile without cars"));
}

TEST(Startup, PausingAndQuittingSaveEvenWhatIsStillOnItsWay) {
    GameDriver game({.services = {.backend = "off"}});
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.softCurrency = 100; });
    Wallet::Instance().AddSoftCurrency(20);
    game.Away(60);
    EXPECT_EQ(StoredCash(), 120);

    Wallet::Instance().AddSoftCurrencyAfter(0.7f, 3);
    // Comes before the 0.7 seconds are over, so leaving the game has to pay out the 3 first: 100 +
    // 20 + 3 = 123.
    game.Restart();
    EXPECT_EQ(InventoryManager::Profile().softCurrency, 123);
}

TEST(Startup, LeavingFromTheSplashScreenDoesNotTouchTheSave) {
    GameDriver game;
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.softCurrency = 4321; });
    game.Quit();
    game.Start();
    const std::string saved = LocalStore::Instance().GetString(kProfileKey);
    // Nobody has logged in since this start, so a save made now could replace the player's profile
    // with one that was never loaded.
    game.Away(60);
    game.Quit();
    game.Start();
    EXPECT_EQ(LocalStore::Instance().GetString(kProfileKey), saved);
}

TEST(Startup, WithNothingReadableThePlayerStartsAnewAndTheTextsAreKept) {
    GameDriver game;
    game.Plant(kTutorialCompletedKey, 1);
    // JSON that breaks off in the middle, for all three documents at once.
    for (const char* key : {kProfileKey, kMarketKey, kPlayerStatsKey}) game.Plant(key, "{\"cut\": [");
    game.Start();
    game.LogIn();
    EXPECT_EQ(InventoryManager::Profile().softCurrency, 2000);
    // The new game has its own documents by now. A second start must not overwrite the texts that
    // were kept.
    game.Restart();
    for (const std::string key : {kProfileKey, kMarketKey, kPlayerStatsKey}) {
        EXPECT_EQ(LocalStore::Instance().GetString(key + "_UNREADABLE"), "{\"cut\": [") << key;
    }
}

TEST(Startup, AForcedUpdateCannotBePutOffAndTheRemoteValuesArriveInTheGame) {
    LoopbackServer server;
    server.Answer("/versionConfig", {R"({"response": {"forceUpdate": true, "storeVersion": "1.0.9999"}})"});
    server.Answer("/config", {R"({"response": {"carShowDuration": 77}})"});
    GameDriver game({.services = {.remoteSettingsUrl = server.Url()}});
    game.Start();
    game.WaitFor("Update required");
    EXPECT_FALSE(game.CanTap("sheet-decline"));
    EXPECT_FALSE(game.CanTap("DeviceLogin"));
    game.Tap("sheet-accept");
    // The configuration is not requested before the login, even after the update sheet has been
    // answered.
    EXPECT_THAT(server.Requests("/config"), IsEmpty());
    game.LogIn();
    EXPECT_EQ(RemoteConfigManager::Instance().parameters.carShowDuration, 77);
}

}  // namespace
}  // namespace torvane
