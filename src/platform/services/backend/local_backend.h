// The stand-in of the game backend and of push messaging: a client of one BackendDatabase file. The game owns it as
// both services.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/runtime/owner.h"
#include "platform/services/backend/game_backend.h"
#include "platform/services/backend/push_messaging.h"

namespace torvane {

class AccountIds;
class BackendDatabase;
enum class LoginKind;

class LocalBackend : public GameBackend, public PushMessaging, private Owner {
public:
    // With no file the backend cannot be reached. New accounts' ids are drawn from `idSeed` (see AccountIds).
    LocalBackend(std::filesystem::path file, std::uint64_t idSeed);
    ~LocalBackend() override;

    // Every request fails with this code for as long as it is set.
    std::optional<BackendErrorCode> failure;
    // Lets `successesFirst` requests through and fails the one after them.
    void FailOnce(BackendErrorCode code, int successesFirst = 0);

    bool IsLoggedIn() const override { return !playerId.empty(); }
    void LoginWithDevice(const Owner& owner, const BackendDevice& device, BackendCallback<std::string> done) override;
    void LoginWithSocial(const Owner& owner, const std::string& accessToken,
                         BackendCallback<std::string> done) override;
    void LoginWithPlatform(const Owner& owner, const std::string& identityToken,
                           BackendCallback<std::string> done) override;
    void LinkDevice(const Owner& owner, const BackendDevice& device, bool forceLink, BackendCallback<> done) override;
    void GetAccountInfo(const Owner& owner, const std::string& ofPlayerId, BackendCallback<AccountInfo> done) override;
    void UpdateDisplayName(const Owner& owner, const std::string& name, BackendCallback<> done) override;
    void UpdateAvatarUrl(const Owner& owner, const std::string& url, BackendCallback<> done) override;
    void GetUserData(const Owner& owner, const std::string& ofPlayerId, const std::vector<std::string>& keys,
                     BackendCallback<UserData> done) override;
    void UpdateUserData(const Owner& owner, const UserDataChanges& changes, UserDataPermission permission,
                        BackendCallback<> done) override;
    void UpdateStatistic(const Owner& owner, const std::string& name, int value, BackendCallback<> done) override;
    void GetLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                        BackendCallback<LeaderboardEntries> done) override;
    void GetFriendLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                              BackendCallback<LeaderboardEntries> done) override;
    void GetLeaderboardAroundPlayer(const Owner& owner, const std::string& statistic, int maxCount,
                                    BackendCallback<LeaderboardEntries> done) override;
    void ExecuteCloudScript(const Owner& owner, const std::string& function, const ScriptParameters& parameters,
                            BackendCallback<ScriptResult> done) override;
    void RegisterForPush(const Owner& owner, const std::string& deviceToken, const std::string& confirmation,
                         BackendCallback<> done) override;

    void StartListening() override;
    void GetToken(const Owner& owner, std::function<void(const std::string&)> done) override;

private:
    // Carries out the work at once, so that an upload made while quitting arrives, and answers on the next frame.
    template <class T, class Work>
    void Serve(const Owner& owner, BackendCallback<T> done, Work work, bool needsLogin = true);
    void Login(const Owner& owner, LoginKind kind, const std::string& subject, BackendCallback<std::string> done);
    // Throws as a request would fail.
    BackendDatabase& Connect();
    Routine PollInbox();

    std::filesystem::path file;
    std::shared_ptr<AccountIds> ids;
    std::unique_ptr<BackendDatabase> database;
    std::string playerId;
    std::optional<BackendErrorCode> singleFailure;
    int successesBeforeFailure = 0;
    Task inboxPolling;
};

}  // namespace torvane
