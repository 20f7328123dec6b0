// PlayFabManager's leaderboards, other players' profiles, and the rewards for invitations.
#include <algorithm>
#include <cctype>

#include "core/inventory/inventory_manager.h"
#include "core/profile/saved_documents.h"
#include "core/utility/formatting.h"
#include "platform/runtime/log.h"
#include "platform/runtime/saturating.h"
#include "platform/services/backend/game_backend.h"
#include "services/backend/play_fab_manager.h"

namespace torvane {
namespace {

constexpr int kRowsPerBoard = 30;

// The type comes from the board, and position 0 becomes rank 1.
LbRow ToRow(const LeaderboardEntry& entry, const Leaderboard& board) {
    return {.userPlayFabId = entry.playerId,
            .userName = entry.displayName,
            .rank = entry.position + 1,
            .statValue = entry.statValue,
            .avatarUrl = entry.avatarUrl,
            .leaderboardType = board.leaderboardType};
}

std::string ValueIn(const UserData& data, const std::string& key) {
    const auto found = data.find(key);
    return found == data.end() ? std::string() : found->second;
}

// Only text counts, in upper or lower case: "Success" passes, while "success!" and a number do
// not. The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
// which would be undefined behaviour.
bool IsSuccess(const ScriptResult& result) {
    const auto* text = std::get_if<std::string>(&result);
    return text && std::ranges::equal(*text, std::string_view("success"),
                                      [](unsigned char got, char wanted) { return std::tolower(got) == wanted; });
}

}  // namespace

void PlayFabManager::InitializeUser() {
    if (!IsLoggedIn()) return;
    UpdateUserInfo(/*addId=*/false);
    RegisterForPushNotification();
    // The score is sent before the player's row is asked for, but nothing waits for the first
    // answer, so the row may still show the earlier score.
    SubmitTotalProfit(InventoryManager::Profile().totalProfit);
    LoadPlayerStatistic(totalProfitLeaderboard);
}

void PlayFabManager::SubmitScore(std::int64_t playerScore, const Leaderboard& leaderboard) {
    if (!IsLoggedIn()) return;
    // Monetary boards count in thousands, so a profit of 2,600,000 is sent as 2600, while other
    // scores go unscaled and are clamped to the range of int.
    const int value = leaderboard.leaderboardType == LeaderboardType::Monetary
                          ? Utility::RoundToInt(static_cast<float>(playerScore) / 1000)
                          : SaturateToInt(playerScore);
    Service<GameBackend>().UpdateStatistic(*this, leaderboard.id, value, [](const BackendReply<>& reply) {
        if (reply.error) LogError("{}", reply.error->Report());
    });
}

Leaderboard* PlayFabManager::GetLeaderboard(std::string_view id) {
    if (id == totalProfitLeaderboard.id) return &totalProfitLeaderboard;
    return id == totalCarsSoldLeaderboard.id ? &totalCarsSoldLeaderboard : nullptr;
}

// The board is captured by reference and must outlive the request, as the two boards of this class
// do when passed directly.
void PlayFabManager::LoadPlayerStatistic(const Leaderboard& leaderboard) {
    if (!IsLoggedIn()) return;
    Service<GameBackend>().GetLeaderboardAroundPlayer(
        *this, leaderboard.id, 1, [this, &leaderboard](const BackendReply<LeaderboardEntries>& reply) {
            if (reply.error) return userLeaderboardStatisticsLoaded.Raise(nullptr);
            if (reply.value.empty()) return;
            const LbRow row = ToRow(reply.value.front(), leaderboard);
            // The row is a local of this callback; a listener that needs it later has to copy it.
            userLeaderboardStatisticsLoaded.Raise(&row);
            PlayerProfile* profile = InventoryManager::FindProfile();
            if (profile && &leaderboard == &totalProfitLeaderboard) profile->lastSessionInfo.lastTimeRanking = row.rank;
        });
}

void PlayFabManager::RequestLeaderboard(Leaderboard& leaderboard) {
    if (!IsLoggedIn()) return;
    // The player may rank below the first 30 rows, so their own row is asked for separately.
    Service<GameBackend>().GetLeaderboard(*this, leaderboard.id, 0, kRowsPerBoard, Filling(leaderboard, false));
    LoadPlayerStatistic(leaderboard);
}

void PlayFabManager::RequestFriendsLeaderboard(Leaderboard& leaderboard) {
    if (!IsLoggedIn()) return;
    Service<GameBackend>().GetFriendLeaderboard(*this, leaderboard.id, 0, kRowsPerBoard, Filling(leaderboard, true));
}

// Every call takes the next number, and both kinds of board share the counter. If request 4 is
// answered after request 5 was made, it is dropped before it touches the scores, so a slow answer
// cannot replace the board that was asked for last.
BackendCallback<LeaderboardEntries> PlayFabManager::Filling(Leaderboard& leaderboard, bool isFriendsLeaderboard) {
    return [this, &leaderboard, isFriendsLeaderboard, request = ++lastLeaderboardRequest](const auto& reply) {
        if (request != lastLeaderboardRequest) return;
        leaderboard.scores.clear();
        for (const LeaderboardEntry& entry : reply.value) leaderboard.scores.push_back(ToRow(entry, leaderboard));
        leaderboardLoaded.Raise(leaderboard, isFriendsLeaderboard);
        if (reply.error) LogError("{}", reply.error->Report());
    };
}

void PlayFabManager::LoadUserProfile(const std::string& userPlayFabId) {
    // Compared before the login check, so the player's own profile can be shown offline, also
    // under the id kept from an earlier run.
    if (userPlayFabId == GetPlayFabId()) return userProfileLoaded.Raise(InventoryManager::FindProfile(), true);
    if (!IsLoggedIn()) return userProfileLoaded.Raise(nullptr, false);
    Service<GameBackend>().GetUserData(
        *this, userPlayFabId, {kSaveDataKey}, [this](const BackendReply<UserData>& reply) {
            const std::optional<PlayerProfile> profile = ReadProfile(ValueIn(reply.value, kSaveDataKey));
            // The pointer leads to a local of this callback and is valid only while the event is
            // raised.
            userProfileLoaded.Raise(profile ? &*profile : nullptr, false);
        });
}

void PlayFabManager::GetFacebookName(const std::string& ofPlayFabId) {
    if (!IsLoggedIn()) return;
    Service<GameBackend>().GetUserData(
        *this, ofPlayFabId, {kSocialNameKey}, [this, ofPlayFabId](const BackendReply<UserData>& reply) {
            // An error raises nothing, whereas a player without a stored name is answered with the
            // empty text.
            if (!reply.error) userFacebookNameLoaded.Raise(ofPlayFabId, ValueIn(reply.value, kSocialNameKey));
        });
}

// With a referrer the player claims the reward for having been invited, until inviteRewardGranted
// ends it. Without one the call claims the rewards for friends this player has invited.
void PlayFabManager::TryGetInviteRewards() {
    if (!IsLoggedIn()) return;
    const bool wasUserInvited = !referrerPlayFabId.empty();
    if (wasUserInvited && InventoryManager::Profile().inviteRewardGranted) return;

    ScriptParameters parameters{{"currentPlayerPlayFabId", playFabId}};
    if (wasUserInvited) parameters["referrerPlayFabId"] = referrerPlayFabId;
    const char* function = wasUserInvited ? "referralRewardGranted" : "getAndClaimReferralRewards";
    Service<GameBackend>().ExecuteCloudScript(
        *this, function, parameters, [this, wasUserInvited](const BackendReply<ScriptResult>& reply) {
            if (reply.error) return LogWarning("No invitation rewards: {}", ToString(reply.error->code));
            const int* friends = std::get_if<int>(&reply.value);
            // The invited side is answered with a text, the inviter with a number of friends.
            // Success counts as 1 and gives 50 gems, 3 friends give 150, and an answer of the
            // wrong type counts as 0.
            const int rewards = wasUserInvited ? int{IsSuccess(reply.value)} : friends ? *friends : 0;
            if (rewards <= 0) return;
            if (wasUserInvited) InventoryManager::Profile().inviteRewardGranted = true;
            referralRewardDue.Raise(wasUserInvited, SaturateToInt(std::int64_t{rewards} * kGemsPerInvitation));
            AnalyticsManager::Instance().LogCustomEvent("friends-invite-reward-granted", rewards);
        });
}

}  // namespace torvane
