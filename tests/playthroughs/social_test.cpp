// Installations that share a backend: the leaderboards, other players' cards, the summary and the invitations.
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "platform/host/desktop.h"
#include "platform/services/backend/backend_database.h"
#include "platform/services/backend/local_backend.h"
#include "services/backend/play_fab_manager.h"
#include "services/invitations/friends_invite_window.h"
#include "services/leaderboard/leaderboard_window.h"
#include "support/core_game.h"
#include "support/installation.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using testing::AllOf, testing::EndsWith, testing::HasSubstr, testing::IsEmpty;

class SocialPlaythrough : public testing::Test {
protected:
    // The managers answer for whichever installation is current, so the given game is made current
    // first. Without that, a test with two players could read the other one's profile.
    static PlayerProfile& Profile(GameDriver& game) {
        game.MakeCurrent();
        return InventoryManager::Profile();
    }
    // Expects the summary to come up with the boards, which happens once in a run, so this serves
    // only for the first opening.
    static void OpenBoardsPastSummary(GameDriver& game) {
        game.Tap("leaderboards");
        game.Tap("summary-continue");
    }
    static void Connect(GameDriver& game, const std::string& firstName) {
        game.Tap("Friends");
        game.Tap("leaderboard-connect");
        game.WaitFor("sheet-input");
        GiveSocialName(game, firstName);
        game.WaitFor("leaderboard-invite");
    }
    static std::string RowText(GameDriver& game, const std::string& row) {
        game.WaitFor(row);
        game.Wait(0.2);
        return game.Find(row)->text;
    }
    // The car is added at 10,000 and sold for that plus the profit, so lifetime profit grows by
    // exactly the amount given and cars sold by one.
    static void SellACar(GameDriver& game, int profit) {
        game.MakeCurrent();
        const CarPtr car = MakeCar("Brisco", 10'000);
        InventoryManager::Instance().AddCar(car);
        InventoryManager::Instance().SellCar(car, 10'000 + profit, false);
    }

    // Declared before the driver that uses it: members are destroyed in reverse order, so the
    // folder outlives the game.
    TemporaryFolder server;
    GameDriver ada{SharingBackend(server)};
};

TEST_F(SocialPlaythrough, TwoPlayersSeeEachOtherOnBothBoardsAndAsFriends) {
    ada.StartReadyToPlay([](PlayerProfile& profile) {
        profile.customizationData.dealershipName = "<b>Wheels";
        profile.totalProfit = 1'234'567;
        profile.carsSold = 41;
    });
    PlayFabManager::Instance().FacebookAuthenticate();
    ada.WaitFor("sheet-input");
    GiveSocialName(ada, "Ada");
    OpenBoardsPastSummary(ada);
    ada.Wait(11);
    // A sale without profit leaves Ada's 1,234,567 alone but takes her cars sold from 41 to 42,
    // the number that Bob sees later.
    SellACar(ada, 0);
    ada.Wait(1);

    GameDriver bob(SharingBackend(server));
    bob.StartReadyToPlay([](PlayerProfile& profile) { profile.customizationData.dealershipName = "Bob's"; });
    SellACar(bob, 3500);
    OpenBoardsPastSummary(bob);
    // Profit is ranked in whole thousands: 1,234,567 becomes 1,235 thousand and reads 1.24M, and
    // Bob's 3,500 becomes 4K. The tag in the dealership's name must come through as plain text.
    EXPECT_THAT(RowText(bob, "leaderboard-row-1"), AllOf(HasSubstr("Ada"), HasSubstr("<b>Wheels"), HasSubstr("1.24M")));
    EXPECT_THAT(RowText(bob, "leaderboard-own-row"), AllOf(HasSubstr("Bob's"), HasSubstr("4K")));

    bob.Tap("leaderboard-row-1");
    bob.WaitFor("Dealer Profile");
    EXPECT_TRUE(bob.HasText("42"));
    // On another player's card the avatar does nothing. On Bob's own card, further down, it leads
    // to his dealership and closes the boards.
    EXPECT_FALSE(bob.CanTap("profile-avatar"));
    bob.Tap("profile-close");

    bob.Tap("Friends");
    bob.Tap("leaderboard-board");
    bob.Tap("Total cars sold");
    EXPECT_THAT(RowText(bob, "leaderboard-row-1"), EndsWith("42"));
    EXPECT_FALSE(bob.CanTap("leaderboard-connect")) << "a new board opens on the global tab";

    bob.Tap("leaderboard-board");
    bob.Tap("Lifetime profit");
    Connect(bob, "Robert");
    EXPECT_THAT(RowText(bob, "leaderboard-row-2"), HasSubstr("Robert"));
    bob.Tap("leaderboard-row-2");
    bob.Tap("profile-avatar");
    bob.WaitFor("Your Dealership");
    EXPECT_FALSE(LeaderboardWindow::Instance().IsShown());
    EXPECT_THAT(bob.Errors(), IsEmpty());
}

TEST_F(SocialPlaythrough, ASocialLoginInMidGameKeepsTheNameAndLeavesNoSecondRow) {
    ada.StartReadyToPlay([](PlayerProfile& profile) { profile.customizationData.dealershipName = "Wheels"; });
    OpenBoardsPastSummary(ada);
    Connect(ada, "Ada");
    ada.Tap("Global");
    EXPECT_THAT(RowText(ada, "leaderboard-row-1"), AllOf(HasSubstr("Ada"), HasSubstr("Wheels")));
    // Opening the boards before the login had already given this player a place. The login must
    // take that row over, not add another beside it.
    EXPECT_FALSE(ada.CanTap("leaderboard-row-2"));
    EXPECT_EQ(Profile(ada).customizationData.dealershipName, "Wheels");
}

TEST_F(SocialPlaythrough, ReusedRowsAndForgedDataOfOtherPlayersDoNoHarm) {
    LoopbackServer web;
    web.Answer("/broken", {.body = "no picture"});
    // Dealt out in turn by i % 4: none at all, a number out of range, a path to a local file and
    // an address that answers with something other than a picture.
    const std::string avatars[] = {"", "local=99999999999999", "file:///etc/passwd", web.Url("/broken")};
    {
        // The block closes this connection to the database before the game starts on the same
        // backend.
        BackendDatabase backend(SharingBackend(server).services.backend);
        for (int i = 1; i <= 35; ++i) {
            const std::string id = backend.Login(LoginKind::Device, "device " + std::to_string(i));
            backend.SetDisplayName(id, "Dealer " + std::to_string(i));
            backend.SetAvatarUrl(id, avatars[i % 4]);
            // Scores run from 99 down to 65, so dealer i holds row i and Ada, with no profit,
            // comes 36th.
            backend.SetStatistic(id, "Total profit in thousand", 100 - i);
            // The first dealer's save cannot be parsed at all, while the others parse but hold
            // impossible values. Row 1 must therefore open no card, and row 2 must still open one.
            const std::string save =
                i == 1 ? "{broken" : R"({"level": 2147483647, "cars": [{"style": 99}], "carsSold": -1})";
            UserDataChanges data{{"saveData", save}};
            if (i <= 10) data["facebookName"] = "Early";
            backend.UpdateUserData(id, data, UserDataPermission::Public);
        }
    }
    ada.StartReadyToPlay();
    OpenBoardsPastSummary(ada);
    EXPECT_THAT(RowText(ada, "leaderboard-own-row"), HasSubstr("36."));
    ada.Tap("leaderboard-row-1");
    ada.Wait(1);
    EXPECT_FALSE(ada.HasText("Dealer Profile"));
    ada.Tap("leaderboard-row-2");
    ada.Tap("profile-close");

    ada.ScrollTo("leaderboard-row-30");
    ada.Wait(1);
    // Only the first ten dealers carry this name. Seeing it down here would mean that a reused row
    // had kept the text of the player it showed before.
    EXPECT_FALSE(ada.HasText("Early"));
    EXPECT_FALSE(ada.HasText("Dealer 31"));
    EXPECT_THAT(ada.Errors(), IsEmpty());
}

TEST_F(SocialPlaythrough, TheSummaryWaitsForARankAndComesOnceInARun) {
    ada.StartReadyToPlay();
    SellACar(ada, 2500);
    ada.Wait(1);
    Service<LocalBackend>().failure = BackendErrorCode::ServiceUnavailable;
    ada.Tap("leaderboards");
    ada.WaitFor("No scores");
    // Without a rank there is no summary, so the session's figures must be kept for the next
    // opening.
    EXPECT_EQ(Profile(ada).lastSessionInfo.carsSold, 1);
    ada.Tap("close");

    Service<LocalBackend>().failure.reset();
    ada.Tap("leaderboards");
    ada.WaitFor("summary-continue");
    ada.Wait(1);
    EXPECT_TRUE(ada.HasText("Brisco") && ada.HasText("$2.5K") && ada.HasText("Unknown"));
    // Showing the summary uses the figures up: the count starts again from zero and the rank is
    // stored for comparison.
    EXPECT_EQ(Profile(ada).lastSessionInfo.carsSold, 0);
    EXPECT_EQ(Profile(ada).lastSessionInfo.lastTimeRanking, 1);
    ada.Tap("summary-continue");
    ada.Tap("close");

    SellACar(ada, 100);
    ada.Tap("leaderboards");
    ada.Wait(2);
    EXPECT_FALSE(ada.CanTap("summary-continue"));
    // The new sale is counted but stays unreported, since the summary has already come once in
    // this run.
    EXPECT_EQ(Profile(ada).lastSessionInfo.carsSold, 1);
}

TEST_F(SocialPlaythrough, AnInvitationPaysBothSidesOnce) {
    // Restarts once before the claim, to show that an unclaimed bonus is kept, and once after it,
    // to show that a claimed one does not return.
    const auto claimsOnce = [](GameDriver& game, const std::string& title) {
        game.WaitFor(title);
        game.Restart();
        game.WaitFor(title);
        game.Wait(3);
        const int before = Profile(game).premiumCurrency;
        // Keeps the position rather than the name, so the second tap lands on the same spot even
        // if the button has gone. Both taps together must pay 50 once.
        const Vec2 claim = game.Find("invite-claim").value().point;
        game.Tap(claim);
        game.Tap(claim);
        game.Restart();
        game.Wait(3);
        EXPECT_FALSE(game.CanTap("invite-claim"));
        EXPECT_EQ(Profile(game).premiumCurrency, before + 50);
    };
    ada.StartReadyToPlay();
    OpenBoardsPastSummary(ada);
    Connect(ada, "Ada");
    ada.Tap("leaderboard-invite");
    ada.Tap("invite-share");
    ada.Tap("sheet-accept");

    GameOptions invited = SharingBackend(server);
    // Sharing left the link on the desktop's clipboard, and Bob's game is launched with it as if
    // he had followed it.
    invited.services.launchLink = Desktop::Instance().Clipboard();
    GameDriver bob(invited);
    bob.StartReadyToPlay();
    claimsOnce(bob, "Invitation bonus!");
    ada.Restart();
    claimsOnce(ada, "YOUR FRIEND HAS JOINED THE GAME!");
}

TEST(SocialOffline, TheBoardsAndTheInvitationSaySo) {
    GameOptions options;
    options.services.backend = "off";
    GameDriver game(options);
    game.StartReadyToPlay();
    game.Tap("leaderboards");
    game.WaitFor("You are offline");
    // Opened directly, because the usual way in leads through a social login.
    FriendsInviteWindow::Instance().ShowInfo();
    game.Tap("invite-share");
    game.WaitFor("Invite failed");
}

// Beside the cash icon the player's lifetime profit has thousands separators; one who has made none sees no number.
TEST(SocialOffline, TheBoardsShowTheLifetimeProfitWithCommasAndNoneAsNothing) {
    struct Case {
        std::int64_t profit;
        std::string shown;
    };
    for (const Case& c : {Case{1'234'567, " 1,234,567"}, {0, " "}}) {
        GameOptions options;
        options.services.backend = "off";
        GameDriver game(options);
        game.StartReadyToPlay([&](PlayerProfile& profile) { profile.totalProfit = c.profit; });
        game.Tap("leaderboards");
        game.WaitFor("Your lifetime profit");
        const std::vector<std::string> texts = game.Screen().texts;
        const auto caption = std::ranges::find(texts, "Your lifetime profit");
        // The amount is found by its place, as the text after the caption, so there must be one
        // before caption[1] is read.
        ASSERT_LT(caption + 1, texts.end());
        EXPECT_EQ(caption[1], c.shown);
    }
}

}  // namespace
}  // namespace torvane
