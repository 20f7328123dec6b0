/*
 * Checks the backend's database file: logins and device links, account ids, names and user data,
 * leaderboards, referral rewards and push messages. Most tests use two connections to one file,
 * writing through one and reading through the other, so a result has to come from the file and not
 * from one object's memory. Refusals arrive in two ways, as a thrown BackendError, which RefusalOf
 * turns into its code, or as a script result other than success.
 */
#include "platform/services/backend/backend_database.h"

#include <set>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace torvane {
namespace {

// Returns nothing when the call goes through, so comparing the result with a code also fails if no
// refusal came. Exceptions of other types pass on to the test.
template <class Call>
std::optional<BackendErrorCode> RefusalOf(Call call) {
    try {
        call();
    } catch (const BackendError& error) {
        return error.code;
    }
    return std::nullopt;
}

// Two connections to one file, as two installations have.
class BackendDatabaseTest : public testing::Test {
protected:
    // Declared first, the folder is made before the connections open their file in it and removed
    // only after both are closed.
    TemporaryFolder folder;
    BackendDatabase here{folder / "backend.db"};
    BackendDatabase there{folder / "backend.db"};
    std::string ann = here.Login(LoginKind::Social, "ann");
    std::string bob = there.Login(LoginKind::Social, "bob");
    std::string cat = there.Login(LoginKind::Device, "cat's phone");
};

TEST_F(BackendDatabaseTest, ALoginOpensTheSameAccountEverywhereAndADeviceMovesOnlyByForce) {
    EXPECT_EQ(there.Login(LoginKind::Social, "ann"), ann);
    // The kind is part of the login: the same word as a device opens a different account.
    EXPECT_NE(there.Login(LoginKind::Device, "ann"), ann);
    EXPECT_EQ(RefusalOf([&] { here.Login(LoginKind::Social, ""); }), BackendErrorCode::InvalidToken);

    EXPECT_EQ(RefusalOf([&] { here.LinkDevice(ann, "cat's phone", false); }), BackendErrorCode::DeviceAlreadyLinked);
    // The last argument forces the move. Without it the device stays with cat; with it the phone
    // opens ann's account from then on.
    here.LinkDevice(ann, "cat's phone", true);
    EXPECT_EQ(there.Login(LoginKind::Device, "cat's phone"), ann);
}

// An id stands for one account wherever that was made: in one shared file, in the files of separate installations, or
// in a file made anew. Only the same login opens it again.
TEST(BackendIdsTest, EveryAccountHasAnIdOfItsOwnWhereverItWasMade) {
    std::set<std::string> ids;
    int accounts = 0;
    // Each round has a new folder and so an empty file. Three rounds of three kinds and two
    // subjects make 18 accounts, and a repeated id would leave the set smaller than that.
    for (int installation = 0; installation < 3; ++installation) {
        const TemporaryFolder folder;
        BackendDatabase database(folder / "backend.db");
        for (const LoginKind kind : {LoginKind::Device, LoginKind::Social, LoginKind::Platform}) {
            for (const char* subject : {"ann", "bob"}) {
                const std::string id = database.Login(kind, subject);
                EXPECT_EQ(database.Login(kind, subject), id);
                EXPECT_EQ(id.size(), 16U);
                ids.insert(id);
                ++accounts;
            }
        }
    }
    EXPECT_EQ(ids.size(), accounts);
}

// A scripted run repeats its accounts from its seed; installations that share a file and a seed still get ids of
// their own.
TEST(BackendIdsTest, ASeedRepeatsTheIdsAndASharedFileNeverRepeatsOne) {
    const auto firstId = [](std::uint64_t seed) {
        const TemporaryFolder folder;
        return BackendDatabase(folder / "backend.db", std::make_shared<AccountIds>(seed)).Login(LoginKind::Device, "a");
    };
    EXPECT_EQ(firstId(7), firstId(7));
    EXPECT_NE(firstId(7), firstId(8));

    const TemporaryFolder folder;
    BackendDatabase here(folder / "backend.db", std::make_shared<AccountIds>(7));
    BackendDatabase there(folder / "backend.db", std::make_shared<AccountIds>(7));
    // Both generators start from the same seed, so only the shared file can keep the ids apart.
    // The subjects differ because the same login would rightly open the same account.
    EXPECT_NE(here.Login(LoginKind::Device, "a"), there.Login(LoginKind::Device, "b"));
}

TEST_F(BackendDatabaseTest, NamesAreUniqueAndPrivateDataStaysPrivate) {
    here.SetDisplayName(ann, "Ann's Autos");
    // Setting one's own name again is no conflict. For others the name is taken in any mix of
    // upper and lower case.
    here.SetDisplayName(ann, "Ann's Autos");
    EXPECT_EQ(RefusalOf([&] { there.SetDisplayName(bob, "ANN'S AUTOS"); }), BackendErrorCode::NameNotAvailable);

    here.UpdateUserData(ann, {{"save", "1"}, {"logo", "2"}}, UserDataPermission::Public);
    // A key without a value is deleted. The permission applies to the keys in this call, so "save"
    // stays public.
    here.UpdateUserData(ann, {{"diary", "3"}, {"logo", std::nullopt}}, UserDataPermission::Private);
    // An empty list of keys asks for everything, of which bob gets only what is public.
    EXPECT_EQ(there.GetUserData(bob, ann, {}), (UserData{{"save", "1"}}));
    EXPECT_EQ(here.GetUserData(ann, ann, {"diary", "logo"}), (UserData{{"diary", "3"}}));
}

TEST_F(BackendDatabaseTest, BoardsRankEverybodyOrFriendsOnly) {
    using Ranks = std::vector<std::pair<int, std::string>>;
    const auto ranks = [](const LeaderboardEntries& entries) {
        Ranks found;
        for (const LeaderboardEntry& entry : entries) found.emplace_back(entry.position, entry.playerId);
        return found;
    };
    EXPECT_EQ(ranks(here.GetLeaderboardAround(ann, "profit", 1)), Ranks{});

    there.SetStatistic(bob, "profit", 5);
    here.SetStatistic(ann, "profit", 1);
    // A new value replaces the old one. Added up, 1 and 5 would put ann at 6 and ahead of bob;
    // instead they tie at 5, and bob, who got there first, stays ahead.
    here.SetStatistic(ann, "profit", 5);
    there.SetStatistic(cat, "profit", 9);
    here.SetStatistic(ann, "sold", 99);

    EXPECT_EQ(ranks(here.GetLeaderboard("profit", 0, 2)), (Ranks{{0, cat}, {1, bob}}));
    EXPECT_EQ(ranks(here.GetLeaderboardAround(ann, "profit", 1)), (Ranks{{2, ann}}));
    // Positions start at 0 and are counted anew among friends, so bob moves from 1 to 0. Ann and
    // bob logged in socially and see each other; cat, known by a device only, is missing here and
    // sees nobody else.
    EXPECT_EQ(ranks(here.GetFriendLeaderboard(ann, "profit", 0, 30)), (Ranks{{0, bob}, {1, ann}}));
    EXPECT_EQ(ranks(here.GetFriendLeaderboard(cat, "profit", 0, 30)), (Ranks{{0, cat}}));
}

TEST_F(BackendDatabaseTest, AnInvitationPaysEachSideOnce) {
    const auto join = [&](const std::string& player, const std::string& referrer) {
        return there.ExecuteScript(player, "referralRewardGranted",
                                   {{"currentPlayerPlayFabId", player}, {"referrerPlayFabId", referrer}});
    };
    const auto claim = [&](const std::string& caller) {
        return here.ExecuteScript(caller, "getAndClaimReferralRewards", {{"currentPlayerPlayFabId", ann}});
    };
    const ScriptResult success = "success";

    EXPECT_NE(join(ann, ann), success);
    EXPECT_NE(join(bob, "nobody"), success);
    // The failed attempt before did not use up bob's one invitation, but this one does, so naming
    // cat next is refused.
    EXPECT_EQ(join(bob, ann), success);
    EXPECT_NE(join(bob, cat), success);
    EXPECT_EQ(join(cat, ann), success);

    // The caller must be the player whose rewards are claimed. Here that is ann, so bob is refused
    // and her rewards stay for her.
    EXPECT_EQ(RefusalOf([&] { claim(bob); }), BackendErrorCode::InvalidParams);
    // One reward each for bob and cat. Claiming empties the count, so the next claim gives 0.
    EXPECT_EQ(claim(ann), ScriptResult(2));
    EXPECT_EQ(claim(ann), ScriptResult(0));
}

TEST_F(BackendDatabaseTest, PushMessagesWaitForTheirDeviceAndComeOnceInOrder) {
    const PushMessage gift{.data = {{"set-view", "shop"}, {"free-gems", "5"}}};
    // No device is registered yet, so the message waits with the account until a token is linked
    // to it.
    there.SendPush(ann, gift);
    EXPECT_TRUE(here.TakePushMessages("token").empty());

    here.RegisterPushToken(ann, "token", "Welcome");
    here.RegisterPushToken(ann, "token", "Welcome");
    const std::vector<PushMessage> messages = here.TakePushMessages("token");
    // The waiting gift comes first, then a single welcome, although the token was registered
    // twice.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].data, gift.data);
    EXPECT_EQ(messages[1].text, "Welcome");
    EXPECT_TRUE(here.TakePushMessages("token").empty());
}

}  // namespace
}  // namespace torvane
