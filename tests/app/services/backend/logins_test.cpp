/*
 * Logs players in by device, by social network and by the platform's sign-in, and checks who gets
 * in, what a restart remembers and what is reported. The backend keeps its accounts in a folder
 * apart from the game's own data and can be told to fail with a chosen error. Answers arrive while
 * frames run, so a test waits for the main scene or for a moment before it looks.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "platform/services/accounts/credential_store.h"
#include "platform/services/accounts/local_accounts.h"
#include "platform/services/backend/local_backend.h"
#include "platform/storage/local_store.h"
#include "services/backend/play_fab_manager.h"
#include "support/installation.h"

namespace torvane {
namespace {

using testing::ElementsAre;

class LoginsTest : public testing::Test {
protected:
    LoginsTest() { game.Start(); }

    // Looked up on each use, since tests quit and restart the game and a kept reference could
    // outlive its object.
    static PlayFabManager& Client() { return PlayFabManager::Instance(); }
    void WaitForTheGame() {
        game.WaitUntil([] { return Scenes().IsLoaded(kMainScene); }, "the main scene");
    }

    // Declared before the game because members are destroyed in reverse order: the backend's
    // folder has to exist when the game is set up and to outlast it.
    TemporaryFolder server;
    GameDriver game{SharingBackend(server)};
};

TEST_F(LoginsTest, AnUnreachableBackendLetsThePlayerInAndARefusalDoesNot) {
    Service<LocalBackend>().failure = BackendErrorCode::InvalidParams;
    game.Tap("DeviceLogin");
    game.Wait(1);
    EXPECT_FALSE(Scenes().IsLoaded(kMainScene));
    EXPECT_THAT(TagValues(game, "IS-authentication-error"), ElementsAre("android-InvalidParams"));

    // Unlike the refusal above, a lost connection lets the player in and is reported as a success
    // that carries the error's name. There is no account behind it, hence the id that says so.
    Service<LocalBackend>().failure = BackendErrorCode::ConnectionError;
    game.LogIn();
    EXPECT_THAT(TagValues(game, "IS-authentication-success"), ElementsAre("android-ConnectionError"));
    EXPECT_EQ(Client().GetPlayFabId(), "Not logged in");
}

TEST_F(LoginsTest, ASocialLoginIsRememberedUntilTheLogoutAndLinksTheDevice) {
    game.Tap("SocialLogin");
    // Declining the sheet must leave the way open for another attempt.
    game.Tap("sheet-decline");
    GiveSocialName(game, "Ada Byron");
    WaitForTheGame();
    const std::string id = Client().GetPlayFabId();
    // Only the first name reaches the cloud.
    EXPECT_EQ(CloudData(server, game)["facebookName"], "Ada");

    game.Quit();
    game.Start();
    EXPECT_EQ(Client().GetPlayFabId(), id) << "the last id answers before the login";
    WaitForTheGame();
    EXPECT_TRUE(Client().IsFacebookLoggedIn());

    // The logout forgets the social login, but that login had linked the device to the account, so
    // the next start arrives at the same id.
    Client().FacebookLogout();
    game.Restart();
    EXPECT_FALSE(Client().IsFacebookLoggedIn());
    EXPECT_EQ(Client().playFabId, id);
}

// A second tap on the settings' social button logs out while the backend is still answering the first.
TEST_F(LoginsTest, ALogoutHoldsAgainstTheSocialLoginThatWasStillUnderWay) {
    GiveSocialName(game, "Ada");
    WaitForTheGame();
    Client().FacebookAuthenticate();
    // No frame runs between the two calls, so the answer to the login comes after the logout. It
    // must not write the social key back.
    Client().FacebookLogout();
    game.Wait(1);
    EXPECT_FALSE(LocalStore::Instance().HasKey(PlayFabManager::kSocialLoginKey));

    game.Quit();
    game.Start();
    game.WaitFor("DeviceLogin");
    EXPECT_FALSE(game.CanTap("sheet-input"));
}

TEST_F(LoginsTest, AnotherSocialUserIsAskedOnceMoreAfterALogout) {
    GiveSocialName(game, "Ada");
    WaitForTheGame();
    const std::string first = Client().playFabId;
    // Without a valid token the network has to ask for a name again, while the game still
    // remembers Ada.
    Service<LocalSocialNetwork>().ExpireToken();
    Client().FacebookAuthenticate();
    // Grace's first answer clashes with Ada's login and ends in the one reported error. Her
    // second, after the logout, leads to an account of her own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.WaitFor("sheet-input");
        GiveSocialName(game, "Grace");
    }
    game.Wait(1);
    EXPECT_NE(Client().playFabId, first);
    EXPECT_THAT(TagValues(game, "IS-authentication-error"),
                ElementsAre("facebook-User logged in as different Facebook user."));
}

TEST_F(LoginsTest, ThePlatformSignInKeepsItsTokenOutOfTheDataFolder) {
    game.LogIn();
    std::vector<std::string> raised;
    // Declared after the vector, so the listener is destroyed before the list that its handlers
    // write to.
    Owner listener;
    Client().userAppleAuthenticated.Subscribe(listener, [&] { raised.emplace_back("vouched"); });
    Client().userFacebookAuthenticated.Subscribe(listener, [&] { raised.emplace_back("logged in"); });
    Client().AppleAuthenticate();
    game.Tap("sheet-accept");
    game.Wait(1);
    EXPECT_THAT(raised, ElementsAre("vouched", "logged in"));

    const std::string token = Service<CredentialStore>().Get("APPLE_IDENTITY_TOKEN");
    ASSERT_FALSE(token.empty());
    for (const auto& file : std::filesystem::directory_iterator(game.DataFolderPath())) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find(token), bytes.npos) << file.path();
    }

    // Places the token in the plain store, from which the next sign-in must remove it. That
    // sign-in raises both events again without a sheet, making 2 + 2 = 4.
    LocalStore::Instance().SetString("APPLE_IDENTITY_TOKEN", token);
    Client().AppleAuthenticate();
    game.Wait(1);
    EXPECT_EQ(raised.size(), 4) << "a stored token needs no sheet";
    EXPECT_FALSE(LocalStore::Instance().HasKey("APPLE_IDENTITY_TOKEN"));
}

}  // namespace
}  // namespace torvane
