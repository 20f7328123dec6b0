// Signing in with the account of the device's platform. The game owns one as a service, where the platform has it.
#pragma once

#include <functional>
#include <string>

namespace torvane {

class Owner;

struct PlatformCredential {
    enum class Kind { Account, SavedPassword };

    std::string error;  // Empty on success.
    Kind kind = Kind::Account;
    std::string userId;
    std::string identityToken;
};

class PlatformSignIn {
public:
    using Callback = std::function<void(const PlatformCredential&)>;

    virtual ~PlatformSignIn() = default;

    // Succeeds only for an account that has been used with the game before.
    virtual void QuickLogin(const Owner& owner, Callback done) = 0;
    // Asks the player. Neither a name nor an e-mail address is requested.
    virtual void SignIn(const Owner& owner, Callback done) = 0;
};

}  // namespace torvane
