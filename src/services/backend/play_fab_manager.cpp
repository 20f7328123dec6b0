/*
 * Keeps the player's save, name and avatar on the backend in step with the local profile. Uploads
 * of the save, name changes and avatar changes are dropped without a login, and callbacks that
 * need the profile look it up again instead of holding a pointer. playFabId says who is logged in,
 * while replaceableAccount says whose cloud copy may be overwritten; LoadCloudData or
 * CheckCloudCopy has to set the second before ordinary uploads pass. A refused name leads back
 * into UpdateUsername, and a fetched social picture into UpdateAvatarUrl.
 */
#include "services/backend/play_fab_manager.h"

#include "core/inventory/inventory_manager.h"
#include "core/profile/dealership_name.h"
#include "core/profile/saved_documents.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/accounts/social_network.h"
#include "platform/services/backend/game_backend.h"
#include "platform/services/backend/push_messaging.h"

namespace torvane {
namespace {

constexpr double kUploadIntervalSeconds = 10;
constexpr int kAvatarPixels = 158;

// The member is spelled like the field that FetchFacebookName asks for in its query.
struct GraphUser {
    std::string first_name;

    JSON_FIELDS(first_name)
};

GameBackend& Backend() {
    return Service<GameBackend>();
}

// Before a profile exists the logo is "1", so the avatar fallback still has an id to send.
std::string LogoId() {
    const PlayerProfile* profile = InventoryManager::FindProfile();
    return profile ? std::to_string(profile->customizationData.customizationOptionId) : "1";
}

std::string SaveIn(const UserData& data) {
    const auto found = data.find(PlayFabManager::kSaveDataKey);
    return found == data.end() ? std::string() : found->second;
}

}  // namespace

void PlayFabManager::Awake() {
    // Counts as a save, so unforced uploads are also held back for the first 10 seconds.
    lastSaveDateTime = DateTime::Now();
}

void PlayFabManager::LoadCloudData() {
    if (!IsLoggedIn()) return cloudDataLoaded.Raise({});
    // The account is captured with the request, so the answer vouches for the account that was
    // asked about even if playFabId changes meanwhile.
    Backend().GetUserData(
        *this, playFabId, {kSaveDataKey}, [this, account = playFabId](const BackendReply<UserData>& reply) {
            if (reply.error) {
                LogWarning("The cloud copy was not loaded, so this run will not replace it: {}", reply.error->Report());
            } else {
                // Set before the event goes out, so that a listener that saves at once is not
                // refused for this account.
                replaceableAccount = account;
            }
            cloudDataLoaded.Raise(SaveIn(reply.value));
        });
}

// A login in the middle of a game skips the choice between the two saves. If the account's copy is further on than
// the game being played, it is left for the next start to choose.
void PlayFabManager::CheckCloudCopy() {
    if (!InventoryManager::FindProfile() || replaceableAccount == playFabId) return;
    Backend().GetUserData(*this, playFabId, {kSaveDataKey},
                          [this, account = playFabId](const BackendReply<UserData>& reply) {
                              const PlayerProfile* playing = InventoryManager::FindProfile();
                              if (reply.error || !playing) return;
                              const std::optional<PlayerProfile> cloud = ReadProfile(SaveIn(reply.value));
                              // Spending measures progress: with 500 in the cloud and 300 here
                              // uploads stay blocked, while 300 against 300, or a copy that cannot
                              // be read, opens them.
                              if (!cloud || cloud->totalCashSpent <= playing->totalCashSpent)
                                  replaceableAccount = account;
                          });
}

void PlayFabManager::SavePlayerDataToCloud(const std::optional<std::string>& jsonString, bool forceSave, bool isCheat) {
    if (!IsLoggedIn() || (replaceableAccount != playFabId && !isCheat)) return;
    // A clock that has been set back must not hold the uploads up.
    if (!forceSave && std::abs(DateTime::Now().SecondsSince(lastSaveDateTime)) < kUploadIntervalSeconds) return;

    const UserDataChanges changes{{kSaveDataKey, jsonString}, {kLogoIdKey, LogoId()}};
    Backend().UpdateUserData(*this, changes, UserDataPermission::Public, [this, isCheat](const BackendReply<>& reply) {
        if (reply.error) return;
        // Only a successful upload restarts the interval; a failed one does not start a new wait.
        lastSaveDateTime = DateTime::Now();
        if (isCheat) Runtime::Current().RequestQuit();
    });
}

void PlayFabManager::UpdateUserInfo(bool addId) {
    UpdateAvatarUrl(std::nullopt);
    UpdateUsername(addId);
}

void PlayFabManager::UpdateUsername(bool addId) {
    const PlayerProfile* profile = InventoryManager::FindProfile();
    if (!IsLoggedIn() || !profile) return;
    const std::string& name = profile->customizationData.dealershipName;
    UserTitleNameUpdateRequest(addId ? WithNameNumber(name) : name);
}

void PlayFabManager::UserTitleNameUpdateRequest(const std::string& userName) {
    Backend().UpdateDisplayName(*this, userName, [this, userName](const BackendReply<>& reply) {
        if (reply.error) {
            // The profile still holds the name that was first tried, because it changes only on
            // success. Each retry thus numbers that name again rather than adding to the refused
            // one.
            if (reply.error->code == BackendErrorCode::NameNotAvailable) UpdateUsername(true);
        } else if (PlayerProfile* profile = InventoryManager::FindProfile()) {
            profile->customizationData.dealershipName = userName;
        }
    });
}

// Without a URL the logo is sent, as "local=7" for option 7, unless a social picture takes
// precedence and ends the call. A given URL is sent either way.
void PlayFabManager::UpdateAvatarUrl(const std::optional<std::string>& avatarUrl) {
    const bool hasSocialPicture = IsFacebookLoggedIn() && Service<SocialNetwork>().HasPictures();
    if (!IsLoggedIn() || (!avatarUrl && hasSocialPicture)) return;
    Backend().UpdateAvatarUrl(*this, avatarUrl.value_or("local=" + LogoId()), {});
}

void PlayFabManager::FetchFacebookAvatarUrl(const std::string& ofPlayFabId) {
    Backend().GetAccountInfo(*this, ofPlayFabId, [this](const BackendReply<AccountInfo>& reply) {
        const SocialNetwork& social = Service<SocialNetwork>();
        if (!reply.error && social.HasPictures())
            UpdateAvatarUrl(social.PictureUrl(reply.value.socialId, kAvatarPixels));
    });
}

void PlayFabManager::FetchFacebookName() {
    Service<SocialNetwork>().QueryGraph(*this, "/me?fields=first_name", [this](const SocialGraphResult& result) {
        // The player may have logged out of the social network while the query was on its way.
        if (!result.error.empty() || !IsFacebookLoggedIn()) return;
        const std::optional<GraphUser> user = FromJson<GraphUser>(result.json);
        if (user && !user->first_name.empty()) UpdateFacebookName(user->first_name);
    });
}

void PlayFabManager::UpdateFacebookName(const std::string& firstName) {
    Backend().UpdateUserData(*this, {{kSocialNameKey, firstName}}, UserDataPermission::Public, {});
}

void PlayFabManager::RegisterForPushNotification() {
    Service<PushMessaging>().GetToken(*this, [this](const std::string& token) {
        if (token.empty()) return;
        Backend().RegisterForPush(
            *this, token, "Push notifications registered successfully", [](const BackendReply<>& reply) {
                LogInfo("Registering for push messages: {}", reply.error ? reply.error->Report() : "done");
            });
    });
}

}  // namespace torvane
