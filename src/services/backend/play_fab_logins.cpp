// PlayFabManager's three ways to log in.
#include "platform/runtime/log.h"
#include "platform/services/accounts/credential_store.h"
#include "platform/services/accounts/platform_sign_in.h"
#include "platform/services/accounts/social_network.h"
#include "platform/services/backend/game_backend.h"
#include "platform/services/device/device.h"
#include "services/backend/play_fab_manager.h"

namespace torvane {
namespace {

using LoginReply = BackendReply<std::string>;

constexpr const char* kLastIdKey = "LAST_PLAYFAB_ID";
constexpr const char* kAppleUserIdKey = "APPLE_USER_ID";
// Names the token in the credential store and also in the plain store, from which it is moved.
constexpr const char* kAppleTokenKey = "APPLE_IDENTITY_TOKEN";

BackendDevice ThisDevice() {
    return {Device::Instance().UniqueId(), Device::Instance().Model()};
}

void ReportSuccess(const std::string& way) {
    AnalyticsManager::Instance().LogCustomEvent("authentication-success", way);
}

// A token that an older version left in the plain store is moved out of it.
std::string StoredAppleToken() {
    LocalStore& plainStore = LocalStore::Instance();
    if (plainStore.HasKey(kAppleTokenKey)) {
        // Copied before it is deleted: if the game stops in between, the plain store still has the
        // token and the next call repeats the move.
        Service<CredentialStore>().Set(kAppleTokenKey, plainStore.GetString(kAppleTokenKey));
        plainStore.DeleteKey(kAppleTokenKey);
    }
    return Service<CredentialStore>().Get(kAppleTokenKey);
}

}  // namespace

// While logged out this is the id of the last login on this device, or kNoId if none was saved.
std::string PlayFabManager::GetPlayFabId() const {
    return IsLoggedIn() ? playFabId : LocalStore::Instance().GetString(kLastIdKey, kNoId);
}

// Each of the three logins comes here once the backend accepts it. The stored copy is what
// GetPlayFabId falls back on after a restart.
void PlayFabManager::SavePlayFabId(const std::string& id) {
    playFabId = id;
    LocalStore::Instance().SetString(kLastIdKey, id);
    CheckCloudCopy();
}

// Ends an attempt for good: callers return right after it, and listeners learn of the failure but
// not of its reason, which goes to the log and the analytics.
void PlayFabManager::FailLogin(const std::string& reason) {
    LogWarning("The login failed: {}", reason);
    AnalyticsManager::Instance().LogCustomEvent("authentication-error", reason);
    userAuthenticationError.Raise();
}

// Links the same device identity that DefaultAuthenticate logs in with. The reply is only logged,
// so a failed link does not undo the login that led here.
void PlayFabManager::LinkDeviceId() {
    Service<GameBackend>().LinkDevice(*this, ThisDevice(), /*forceLink=*/true, [](const BackendReply<>& reply) {
        LogInfo("Linking the device: {}", reply.error ? reply.error->Report() : "done");
    });
}

void PlayFabManager::DefaultAuthenticate() {
    Service<GameBackend>().LoginWithDevice(*this, ThisDevice(), [this](const LoginReply& reply) {
        if (reply.error) {
            const BackendErrorCode code = reply.error->code;
            const std::string outcome = fmt::format("android-{}", ToString(code));
            // Being unable to reach the backend does not stop the player: the event below is
            // raised all the same, but no id is saved. Its listeners therefore cannot take it as
            // proof of a backend login.
            if (code != BackendErrorCode::ConnectionError && code != BackendErrorCode::ServiceUnavailable) {
                return FailLogin(outcome);
            }
            ReportSuccess(outcome);
        } else {
            SavePlayFabId(reply.value);
        }
        userDefaultAuthenticated.Raise();
    });
}

void PlayFabManager::FacebookAuthenticate() {
    SocialNetwork& social = Service<SocialNetwork>();
    if (social.IsInitialized()) {
        ContinueFacebookLogin();
    } else {
        social.Initialize(*this, [this] { ContinueFacebookLogin(); });
    }
}

void PlayFabManager::ContinueFacebookLogin() {
    SocialNetwork& social = Service<SocialNetwork>();
    // A session that the network still holds is reused, which spares the player the login dialog.
    if (social.IsLoggedIn() && !social.AccessToken().empty()) return LoginWithFacebookToken(social.AccessToken());
    social.LogIn(*this, {"gaming_user_picture", "user_friends"},
                 [this](const SocialLoginResult& result) { OnFacebookLoginAnswer(result); });
}

void PlayFabManager::OnFacebookLoginAnswer(const SocialLoginResult& result) {
    // The order matters: a cancelled login raises the error event without a warning or an
    // analytics entry, and `error` is looked at only when there is no token.
    if (result.cancelled) {
        userAuthenticationError.Raise();
    } else if (!result.accessToken.empty()) {
        LoginWithFacebookToken(result.accessToken);
    } else if (result.error == SocialNetwork::kDifferentUserError) {
        AnalyticsManager::Instance().LogCustomEvent("authentication-error", "facebook-" + result.error);
        // The old session has to end first, or the new attempt could find it still logged in and
        // reuse its token. No error event is raised here, as the login goes on.
        Service<SocialNetwork>().LogOut();
        FacebookAuthenticate();
    } else {
        FailLogin("facebook-" + result.error);
    }
}

void PlayFabManager::LoginWithFacebookToken(const std::string& accessToken) {
    Service<GameBackend>().LoginWithSocial(*this, accessToken, [this](const LoginReply& reply) {
        if (reply.error) return FailLogin(fmt::format("facebook-{}", ToString(reply.error->code)));
        SavePlayFabId(reply.value);
        // A logout while the backend was answering stands, or the next start would ask the network for a login that
        // the player has just ended.
        if (Service<SocialNetwork>().IsLoggedIn()) LocalStore::Instance().SetInt(kSocialLoginKey, 1);
        FetchFacebookAvatarUrl(reply.value);
        FetchFacebookName();
        LinkDeviceId();
        // Comes after SavePlayFabId, so that listeners who ask for the id get the new one.
        userFacebookAuthenticated.Raise();
        ReportSuccess("facebook");
    });
}

void PlayFabManager::FacebookLogout() {
    // The marker goes first: if the game is cut off in between, the next start offers the logins, rather than asking
    // the social network for a login of which it knows nothing.
    LocalStore::Instance().DeleteKey(kSocialLoginKey);
    Service<SocialNetwork>().LogOut();
}

// Asks the social network itself, not the stored marker, and says nothing about whether the
// backend accepted the login.
bool PlayFabManager::IsFacebookLoggedIn() const {
    return Service<SocialNetwork>().IsLoggedIn();
}

void PlayFabManager::AppleAuthenticate() {
    // A token kept from an earlier login goes straight to the backend, without any sign-in by the
    // platform.
    if (const std::string token = StoredAppleToken(); !token.empty()) return LoginWithAppleToken(token);

    // The platform sign-in may be absent; the attempt then ends with the error event alone.
    PlatformSignIn* signIn = FindService<PlatformSignIn>();
    if (!signIn) return userAuthenticationError.Raise();
    // Tries the quick login first and falls back on the full one. A quick failure is only logged;
    // the player hears of an error only if the full sign-in fails too.
    signIn->QuickLogin(*this, [this, signIn](const PlatformCredential& quick) {
        if (quick.error.empty()) return OnAppleCredential(quick);
        LogInfo("The quick login failed: {}", quick.error);
        signIn->SignIn(*this, [this](const PlatformCredential& full) { OnAppleCredential(full); });
    });
}

void PlayFabManager::OnAppleCredential(const PlatformCredential& credential) {
    if (!credential.error.empty()) return FailLogin("apple-" + credential.error);
    // Only an account credential carries on to the backend; another kind ends the attempt without
    // a logged reason.
    if (credential.kind != PlatformCredential::Kind::Account) return userAuthenticationError.Raise();
    LocalStore::Instance().SetString(kAppleUserIdKey, credential.userId);
    LoginWithAppleToken(credential.identityToken);
}

void PlayFabManager::LoginWithAppleToken(const std::string& identityToken) {
    // Raised before the backend is asked, so it means only that a token is at hand;
    // userAuthenticationError can still follow.
    userAppleAuthenticated.Raise();
    // The token is captured by value because the reply may come after the caller's string is gone.
    Service<GameBackend>().LoginWithPlatform(*this, identityToken, [this, identityToken](const LoginReply& reply) {
        if (reply.error) return FailLogin(fmt::format("apple-{}", ToString(reply.error->code)));
        SavePlayFabId(reply.value);
        // Kept only once the backend has accepted it, for the next AppleAuthenticate to use.
        Service<CredentialStore>().Set(kAppleTokenKey, identityToken);
        LinkDeviceId();
        // The same event as after a Facebook login, so its listeners serve both ways and cannot
        // tell them apart by it.
        userFacebookAuthenticated.Raise();
        ReportSuccess("apple");
    });
}

}  // namespace torvane
