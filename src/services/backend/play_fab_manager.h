// The game's client of the backend service: the three logins, the cloud copy of the save, the player's name and
// picture there, the leaderboards and the invitations. Created in the first scene and kept for the whole run.
#pragma once

#include <optional>
#include <string>

#include "core/analytics/analytics_manager.h"
#include "core/hooks/leaderboard_hooks.h"
#include "core/saving/cloud_save_manager.h"
#include "core/utility/date_time.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"
#include "platform/services/backend/backend_types.h"
#include "services/backend/leaderboard.h"

namespace torvane {

struct PlatformCredential;
struct PlayerProfile;
struct SocialLoginResult;

class PlayFabManager : public Component,
                       public Singleton<PlayFabManager>,
                       public CloudHooks,
                       public ReferralHooks,
                       public LeaderboardHooks {
public:
    // Keys of the backend's user data.
    static constexpr const char* kSaveDataKey = "saveData";
    static constexpr const char* kLogoIdKey = "logoId";
    static constexpr const char* kSocialNameKey = "facebookName";
    // The local marker that makes the next start log in with the social network.
    static constexpr const char* kSocialLoginKey = "fb-login";
    static constexpr const char* kNoId = "Not logged in";
    // For each of the two sides.
    static constexpr int kGemsPerInvitation = 50;

    // Logins (play_fab_logins.cpp). Each ends in one of the events below.
    void DefaultAuthenticate();
    void FacebookAuthenticate();
    void AppleAuthenticate();
    void FacebookLogout();
    bool IsFacebookLoggedIn() const;
    bool IsLoggedIn() const { return !playFabId.empty(); }
    // Of this run, else of the last one that logged in, else kNoId.
    std::string GetPlayFabId() const;
    void SavePlayFabId(const std::string& id);

    // The cloud copy. Unforced uploads are dropped within 10 s of the last one. `isCheat` is the developer's reset:
    // it quits the game once the upload is through.
    void LoadCloudData() override;
    void SavePlayerDataToCloud(const std::optional<std::string>& jsonString, bool forceSave, bool isCheat) override;

    // What other players see. `addId` appends a random number to the dealership's name.
    void UpdateUserInfo(bool addId);
    // With nothing, the dealership's logo is the avatar, unless the social network provides one.
    void UpdateAvatarUrl(const std::optional<std::string>& avatarUrl);
    void UpdateUsername(bool addId);
    void RegisterForPushNotification();

    // Leaderboards and other players (play_fab_social.cpp). The answers come through the events below; without a
    // login only LoadUserProfile gives one.
    void InitializeUser();
    void SubmitScore(std::int64_t playerScore, const Leaderboard& leaderboard);
    void SubmitTotalProfit(std::int64_t totalProfit) override { SubmitScore(totalProfit, totalProfitLeaderboard); }
    void SubmitCarsSold(int carsSold) override { SubmitScore(carsSold, totalCarsSoldLeaderboard); }
    // Null for an unknown id.
    Leaderboard* GetLeaderboard(std::string_view id);
    void LoadPlayerStatistic(const Leaderboard& leaderboard);
    // Of several requests on their way, only the last is answered.
    void RequestLeaderboard(Leaderboard& leaderboard);
    void RequestFriendsLeaderboard(Leaderboard& leaderboard);
    void LoadUserProfile(const std::string& userPlayFabId);
    void GetFacebookName(const std::string& ofPlayFabId);

    void TryGetInviteRewards();
    void SetReferrer(const std::string& backendId) override { referrerPlayFabId = backendId; }

    std::string playFabId;          // Empty until a login succeeds.
    std::string referrerPlayFabId;  // Who invited this player; known only during the first launch.

    // Also raised, without a login, when the backend cannot be reached: the game goes on with the local save.
    Event<> userDefaultAuthenticated;
    // A login to an account is complete, be it the social network's or the platform's.
    Event<> userFacebookAuthenticated;
    // The platform has vouched for the player; the backend has not been asked yet.
    Event<> userAppleAuthenticated;
    Event<> userAuthenticationError;
    // With the empty text when there is no cloud copy or it could not be fetched.
    Event<const std::string&> cloudDataLoaded;

    Leaderboard totalProfitLeaderboard{"Total profit in thousand", LeaderboardType::Monetary, {}};
    Leaderboard totalCarsSoldLeaderboard{"Total cars sold", LeaderboardType::Number, {}};
    // With whether it is the friends' board. One that failed to load is empty.
    Event<const Leaderboard&, bool> leaderboardLoaded;
    // The player's own row; null after an error.
    Event<const LbRow*> userLeaderboardStatisticsLoaded;
    // Null when it could not be read, and whether it is the player's own.
    Event<const PlayerProfile*, bool> userProfileLoaded;
    // A player's id and first name, which may be empty.
    Event<const std::string&, const std::string&> userFacebookNameLoaded;
    // Whether the player was invited rather than the inviter, and the gems.
    Event<bool, int> referralRewardDue;

private:
    void Awake() override;

    void ContinueFacebookLogin();
    void OnFacebookLoginAnswer(const SocialLoginResult& result);
    void LoginWithFacebookToken(const std::string& accessToken);
    void OnAppleCredential(const PlatformCredential& credential);
    void LoginWithAppleToken(const std::string& identityToken);
    void FailLogin(const std::string& reason);
    void LinkDeviceId();

    void CheckCloudCopy();
    void UserTitleNameUpdateRequest(const std::string& userName);
    void FetchFacebookAvatarUrl(const std::string& ofPlayFabId);
    void FetchFacebookName();
    void UpdateFacebookName(const std::string& firstName);

    BackendCallback<LeaderboardEntries> Filling(Leaderboard& leaderboard, bool isFriendsLeaderboard);

    int lastLeaderboardRequest = 0;
    DateTime lastSaveDateTime;
    // The account whose cloud copy has been seen and may be replaced. Without this, a new device's blank profile
    // would wipe the real one after a failed load.
    std::string replaceableAccount;
};

}  // namespace torvane
