// The game's backend service: accounts, user data, leaderboards, server functions and push registration. The game
// owns one as a service. Every request is answered once, on a later frame, unless its owner has ended by then; the
// request itself is carried out either way.
#pragma once

#include <string>
#include <vector>

#include "platform/services/backend/backend_types.h"

namespace torvane {

class Owner;

class GameBackend {
public:
    virtual ~GameBackend() = default;

    virtual bool IsLoggedIn() const = 0;

    // Each login creates the account when there is none, and answers with the player's id.
    virtual void LoginWithDevice(const Owner& owner, const BackendDevice& device,
                                 BackendCallback<std::string> done) = 0;
    virtual void LoginWithSocial(const Owner& owner, const std::string& accessToken,
                                 BackendCallback<std::string> done) = 0;
    virtual void LoginWithPlatform(const Owner& owner, const std::string& identityToken,
                                   BackendCallback<std::string> done) = 0;

    // Everything below needs a login.
    virtual void LinkDevice(const Owner& owner, const BackendDevice& device, bool forceLink,
                            BackendCallback<> done) = 0;
    virtual void GetAccountInfo(const Owner& owner, const std::string& playerId, BackendCallback<AccountInfo> done) = 0;
    virtual void UpdateDisplayName(const Owner& owner, const std::string& name, BackendCallback<> done) = 0;
    virtual void UpdateAvatarUrl(const Owner& owner, const std::string& url, BackendCallback<> done) = 0;

    // No keys asks for all of them. Of another player, only public data is seen.
    virtual void GetUserData(const Owner& owner, const std::string& playerId, const std::vector<std::string>& keys,
                             BackendCallback<UserData> done) = 0;
    virtual void UpdateUserData(const Owner& owner, const UserDataChanges& changes, UserDataPermission permission,
                                BackendCallback<> done) = 0;

    virtual void UpdateStatistic(const Owner& owner, const std::string& name, int value, BackendCallback<> done) = 0;
    virtual void GetLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                                BackendCallback<LeaderboardEntries> done) = 0;
    // The player and their friends on the social network, ranked among themselves.
    virtual void GetFriendLeaderboard(const Owner& owner, const std::string& statistic, int start, int maxCount,
                                      BackendCallback<LeaderboardEntries> done) = 0;
    // Empty when the player has no value on that board.
    virtual void GetLeaderboardAroundPlayer(const Owner& owner, const std::string& statistic, int maxCount,
                                            BackendCallback<LeaderboardEntries> done) = 0;

    // The backend keeps a record of every call.
    virtual void ExecuteCloudScript(const Owner& owner, const std::string& function, const ScriptParameters& parameters,
                                    BackendCallback<ScriptResult> done) = 0;
    virtual void RegisterForPush(const Owner& owner, const std::string& deviceToken, const std::string& confirmation,
                                 BackendCallback<> done) = 0;
};

}  // namespace torvane
