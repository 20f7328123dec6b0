// The social network that a player can log in with. The game owns one as a service. Answers come on a later frame,
// unless their owner has ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace torvane {

class Owner;

struct SocialLoginResult {
    bool cancelled = false;
    std::string accessToken;  // Empty unless the login succeeded.
    std::string error;
};

struct SocialGraphResult {
    std::string error;  // Empty on success.
    std::string json;
};

class SocialNetwork {
public:
    // What a login fails with when the kit still remembers somebody else.
    static constexpr const char* kDifferentUserError = "User logged in as different Facebook user.";

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    // Picks up the login of an earlier run, when there was one.
    virtual void Initialize(const Owner& owner, std::function<void()> done) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
    virtual void LogIn(const Owner& owner, const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;

    virtual void QueryGraph(const Owner& owner, const std::string& query,
                            std::function<void(const SocialGraphResult&)> done) = 0;
    virtual bool HasPictures() const = 0;
    // The address of a user's square picture.
    virtual std::string PictureUrl(const std::string& socialId, int pixels) const = 0;
};

}  // namespace torvane
