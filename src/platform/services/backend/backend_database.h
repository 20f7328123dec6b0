// The server side of the stand-in backend: its rules and its SQLite file, which several installations may share.
// LocalBackend owns one. Every call answers at once; a refusal is thrown as BackendError, a failure of the file as
// std::exception.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/services/backend/backend_types.h"
#include "platform/services/backend/push_message.h"

namespace SQLite {
class Database;
}

namespace torvane {

enum class LoginKind { Device, Social, Platform };

// Draws the ids of new accounts. Leaderboards, friends and referrals know a player by the id alone, so installations
// that share a file, or files that meet later, must never draw the same: the game seeds this from the system. A
// scripted run seeds it from its own seed, so that the run repeats. Apart from the game's generator, so that making an
// account never changes how a run goes.
class AccountIds {
public:
    explicit AccountIds(std::uint64_t seed) : engine(seed) {}
    static std::uint64_t SystemSeed();

    std::string Next();

private:
    std::mt19937_64 engine;
};

class BackendDatabase {
public:
    // Without ids of its own, it draws them seeded from the system.
    explicit BackendDatabase(const std::filesystem::path& file, std::shared_ptr<AccountIds> ids = nullptr);
    ~BackendDatabase();

    // The id of the account that `subject` opens, which is created on first use.
    std::string Login(LoginKind kind, const std::string& subject);
    void LinkDevice(const std::string& playerId, const std::string& deviceId, bool forceLink);
    AccountInfo GetAccountInfo(const std::string& playerId);
    void SetDisplayName(const std::string& playerId, const std::string& name);
    void SetAvatarUrl(const std::string& playerId, const std::string& url);

    // No keys asks for all that `readerId` may see.
    UserData GetUserData(const std::string& readerId, const std::string& playerId,
                         const std::vector<std::string>& keys);
    void UpdateUserData(const std::string& playerId, const UserDataChanges& changes, UserDataPermission permission);

    void SetStatistic(const std::string& playerId, const std::string& name, int value);
    LeaderboardEntries GetLeaderboard(const std::string& name, int start, int count);
    // On the test network everybody who has signed in is everybody's friend.
    LeaderboardEntries GetFriendLeaderboard(const std::string& playerId, const std::string& name, int start, int count);
    LeaderboardEntries GetLeaderboardAround(const std::string& playerId, const std::string& name, int count);

    ScriptResult ExecuteScript(const std::string& playerId, const std::string& function,
                               const ScriptParameters& parameters);

    void RegisterPushToken(const std::string& playerId, const std::string& token, const std::string& confirmation);
    void SendPush(const std::string& playerId, const PushMessage& message);
    // Removes and returns what waits for the player who registered `token`.
    std::vector<PushMessage> TakePushMessages(const std::string& token);

private:
    bool AccountExists(const std::string& playerId);
    LeaderboardEntries Ranking(const std::string& name, const std::string& friendsOf, int start, int count);
    std::string GrantReferral(const std::string& playerId, const std::string& referrerId);
    int ClaimReferrals(const std::string& playerId);

    std::unique_ptr<SQLite::Database> database;
    std::shared_ptr<AccountIds> ids;
};

}  // namespace torvane
