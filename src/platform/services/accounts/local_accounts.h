// The stand-ins of the social network and of the platform sign-in. Each asks for a name on a test sheet; the same name
// is the same account on every installation. The game owns them as services.
#pragma once

#include <string>

#include "platform/runtime/owner.h"
#include "platform/services/accounts/platform_sign_in.h"
#include "platform/services/accounts/social_network.h"

namespace torvane {

class LocalSocialNetwork : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(const Owner& owner, std::function<void()> done) override;

    bool IsLoggedIn() const override { return !accessToken.empty(); }
    std::string AccessToken() const override { return accessToken; }
    void LogIn(const Owner& owner, const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override;

    void QueryGraph(const Owner& owner, const std::string& query,
                    std::function<void(const SocialGraphResult&)> done) override;
    bool HasPictures() const override;
    std::string PictureUrl(const std::string& socialId, int pixels) const override;

    // Ends the login while the kit still remembers whose it was.
    void ExpireToken() { accessToken.clear(); }
    // Logins and queries fail with this text for as long as it is not empty.
    std::string failure;

private:
    SocialLoginResult LogInAs(const std::string& name);

    bool initialized = false;
    std::string accessToken;
};

class LocalPlatformSignIn : public PlatformSignIn {
public:
    void QuickLogin(const Owner& owner, Callback done) override;
    void SignIn(const Owner& owner, Callback done) override;
};

}  // namespace torvane
