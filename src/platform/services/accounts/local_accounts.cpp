/*
 * Plays a social network and a platform sign-in with nothing but a typed name. The name is kept in
 * the device's store, one key for each service, and user ids and tokens are derived from it. For
 * the social network, the remembered name and the access token are separate state: a token can end
 * while the name stays, and the name then decides who may log in next. Results go back through
 * callbacks, from the test sheet or from a delayed call.
 */
#include "platform/services/accounts/local_accounts.h"

#include <algorithm>

#include "platform/http/url.h"
#include "platform/json/json.h"
#include "platform/services/device/build_settings.h"
#include "platform/services/device/device.h"
#include "platform/services/sheets/test_sheet.h"
#include "platform/services/test_identity.h"

namespace torvane {
namespace {

constexpr std::string_view kSocialUserKey = "social-user";
constexpr std::string_view kPlatformUserKey = "platform-user";

std::string RememberedName(std::string_view key) {
    return Device::Instance().Store().GetString(key);
}

// Case does not matter: "Anna" and "ANNA" both become "anna" before the digest and so share one
// id. The letter is taken as unsigned because std::tolower is undefined for negative values.
std::string UserId(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return Digest(name);
}

// Answers with the empty text when the player cancels.
void AskForName(const Owner& owner, std::string title, std::function<void(const std::string&)> done) {
    const TestSheetContent content{
        .title = std::move(title),
        .text = "Type any name. The same name opens the same test account on every installation.",
        .inputHint = "Your name",
        .inputText = "Player",
        .accept = "Log in",
        .decline = "Cancel",
    };
    ShowTestSheet(owner, content, [done = std::move(done)](const TestSheetAnswer& answer) {
        done(answer.accepted ? answer.text : std::string());
    });
}

PlatformCredential CredentialOf(const std::string& name, const char* errorWithoutName) {
    if (name.empty()) return {.error = errorWithoutName};
    return {.userId = UserId(name), .identityToken = IssueTestToken(kPlatformIssuer, UserId(name))};
}

}  // namespace

void LocalSocialNetwork::Initialize(const Owner& owner, std::function<void()> done) {
    owner.After(0, [this, done = std::move(done)] {
        initialized = true;
        const std::string name = RememberedName(kSocialUserKey);
        // The result is dropped: when `failure` is set, nobody is logged in, yet `done` is still
        // called.
        if (!name.empty()) LogInAs(name);
        done();
    });
}

void LocalSocialNetwork::LogIn(const Owner& owner, const std::vector<std::string>& /*readPermissions*/,
                               std::function<void(const SocialLoginResult&)> done) {
    AskForName(owner, "Social network login", [this, done = std::move(done)](const std::string& name) {
        done(name.empty() ? SocialLoginResult{.cancelled = true} : LogInAs(name));
    });
}

SocialLoginResult LocalSocialNetwork::LogInAs(const std::string& name) {
    if (!failure.empty()) return {.error = failure};
    const std::string remembered = RememberedName(kSocialUserKey);
    // The name outlives an expired token. With "Anna" remembered, "anna" may log in again, but
    // "Ben" is refused until LogOut deletes the key. Ids are compared, not names, so that case
    // makes no difference.
    if (!remembered.empty() && UserId(remembered) != UserId(name)) return {.error = kDifferentUserError};

    Device::Instance().Store().SetString(kSocialUserKey, name);
    accessToken = IssueTestToken(kSocialIssuer, UserId(name));
    return {.accessToken = accessToken};
}

void LocalSocialNetwork::LogOut() {
    accessToken.clear();
    Device::Instance().Store().DeleteKey(kSocialUserKey);
}

void LocalSocialNetwork::QueryGraph(const Owner& owner, const std::string& query,
                                    std::function<void(const SocialGraphResult&)> done) {
    SocialGraphResult result;
    if (!failure.empty()) {
        result.error = failure;
    } else if (!IsLoggedIn()) {
        result.error = "Nobody is logged in";
    } else if (query != "/me?fields=first_name") {
        result.error = "The test network knows only first names";
    } else {
        const std::string name = RememberedName(kSocialUserKey);
        // "Anna Lee" gives "Anna". Without a space, find returns npos and substr keeps the whole
        // name. ToJson supplies the quotes.
        result.json = fmt::format(R"({{"first_name":{}}})", ToJson(name.substr(0, name.find(' '))));
    }
    owner.After(0, [done = std::move(done), result] { done(result); });
}

bool LocalSocialNetwork::HasPictures() const {
    return !BuildSettings::Instance().socialGraphUrl.empty();
}

std::string LocalSocialNetwork::PictureUrl(const std::string& socialId, int pixels) const {
    return fmt::format("{0}/{1}/picture?type=square&width={2}&height={2}", BuildSettings::Instance().socialGraphUrl,
                       UrlEscape(socialId), pixels);
}

void LocalPlatformSignIn::QuickLogin(const Owner& owner, Callback done) {
    // An empty remembered name means that nobody has signed in here yet, which CredentialOf turns
    // into the error.
    owner.After(0, [done = std::move(done)] { done(CredentialOf(RememberedName(kPlatformUserKey), "NoAccount")); });
}

void LocalPlatformSignIn::SignIn(const Owner& owner, Callback done) {
    AskForName(owner, "Platform sign-in", [done = std::move(done)](const std::string& name) {
        // Cancelling leaves the name of an earlier sign-in in place, so QuickLogin still works
        // afterwards.
        if (!name.empty()) Device::Instance().Store().SetString(kPlatformUserKey, name);
        done(CredentialOf(name, "Canceled"));
    });
}

}  // namespace torvane
