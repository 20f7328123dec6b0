/*
 * Runs two installations, a phone and a tablet, against one shared backend folder, and checks when
 * a game is uploaded to its account and which copy survives when both meet. The managers are
 * reached through static accessors that follow the game made current, so a test has to switch
 * games before it reads or changes a profile. Cloud contents are read from the backend and not
 * from the game, which tells an upload from a local save.
 */
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "platform/services/backend/local_backend.h"
#include "services/backend/play_fab_manager.h"
#include "support/installation.h"

namespace torvane {
namespace {

class CloudCopyTest : public testing::Test {
protected:
    // Throws if the cloud holds no readable profile, so a missing copy fails the test and is not
    // taken for zero cash.
    std::int64_t CloudCash(GameDriver& game) {
        return ReadProfile(CloudData(server, game)["saveData"]).value().softCurrency;
    }
    static void Save(GameDriver& game, int cash, bool force) {
        game.MakeCurrent();
        InventoryManager::Profile().softCurrency = cash;
        CloudSaveManager::Instance().SavePlayerProfile(force);
        game.Wait(0.1);
    }
    static void ConnectDuringTheGame(GameDriver& game) {
        PlayFabManager::Instance().FacebookAuthenticate();
        game.WaitFor("sheet-input");
        GiveSocialName(game, "Ada");
        game.Wait(1);
    }
    // Leaves a well-played game with 5000 in cash in the account "Ada".
    void PlayOnThePhone() {
        // Level and spending put this game ahead of a fresh one.
        phone.StartReadyToPlay([](PlayerProfile& profile) {
            profile.level = 4;
            profile.totalCashSpent = 90'000;
        });
        ConnectDuringTheGame(phone);
        Save(phone, 5000, true);
    }

    // Must stay above the drivers: members are built in order and destroyed in reverse, so the
    // folder outlives both games.
    TemporaryFolder server;
    GameDriver phone{SharingBackend(server)}, tablet{SharingBackend(server)};
};

TEST_F(CloudCopyTest, UploadsAreTenSecondsApartUnlessForced) {
    phone.StartReadyToPlay();
    phone.Wait(10);
    Save(phone, 1, false);
    phone.Wait(3);
    // Three seconds after the last upload this save stays local, so the cloud keeps 1. The forced
    // one goes up regardless.
    Save(phone, 2, false);
    EXPECT_EQ(CloudCash(phone), 1);
    Save(phone, 3, true);
    EXPECT_EQ(CloudCash(phone), 3);

    phone.Wait(10);
    Service<LocalBackend>().FailOnce(BackendErrorCode::ConnectionError);
    Save(phone, 4, false);
    Save(phone, 5, false);
    EXPECT_EQ(CloudCash(phone), 5) << "a failed upload does not start the wait";
}

TEST_F(CloudCopyTest, TheGameFollowsItsAccountToAnotherInstallationAndBack) {
    PlayOnThePhone();
    phone.Quit();

    tablet.Start();
    GiveSocialName(tablet, "Ada");
    tablet.LogIn();
    EXPECT_EQ(InventoryManager::Profile().softCurrency, 5000);
    EXPECT_TRUE(IsTutorialCompleted());
    // 5000 - 1200 leaves the 3800 that the phone must find.
    Wallet::Instance().SpendSoftCurrency(1200);
    tablet.Wait(10);
    tablet.Quit();

    phone.Restart();
    EXPECT_EQ(InventoryManager::Profile().softCurrency, 3800);
}

TEST_F(CloudCopyTest, ACopyThatCouldNotBeLoadedIsNeverReplaced) {
    PlayOnThePhone();
    tablet.Start();
    Owner listener;
    // Arms the failure when the load begins, so that it strikes the load and not a request of the
    // login before it.
    CloudSaveManager::Instance().cloudLoadStarted.Subscribe(
        listener, [] { Service<LocalBackend>().FailOnce(BackendErrorCode::ServiceUnavailable); });
    GiveSocialName(tablet, "Ada");
    tablet.LogIn();
    EXPECT_EQ(InventoryManager::Profile().level, 0);
    Save(tablet, 1, true);
    EXPECT_EQ(CloudCash(tablet), 5000);

    tablet.Restart();
    EXPECT_EQ(InventoryManager::Profile().level, 4);
}

TEST_F(CloudCopyTest, ConnectingDuringALesserGameLeavesTheAccountsCopyAlone) {
    PlayOnThePhone();
    tablet.StartReadyToPlay();
    ConnectDuringTheGame(tablet);
    Save(tablet, 1, true);
    EXPECT_EQ(CloudCash(tablet), 5000);
}

TEST_F(CloudCopyTest, ANameThatIsTakenGetsEightDigits) {
    for (GameDriver* game : {&phone, &tablet}) {
        game->StartReadyToPlay();
        InventoryManager::Instance().ChangeCustomization(1, "Wheels");
        game->Wait(1);
    }
    EXPECT_THAT(InventoryManager::Profile().customizationData.dealershipName,
                testing::MatchesRegex("Wheels #[1-9][0-9]{7}"));
    // The loop left the tablet current, the second to ask for the name.
    phone.MakeCurrent();
    EXPECT_EQ(InventoryManager::Profile().customizationData.dealershipName, "Wheels");
}

}  // namespace
}  // namespace torvane
