// The device's protected store for tokens. The game owns one as a service. This base keeps them in memory only, which
// serves the tests and any machine without a keyring: a token is never written to disk in the clear.
#pragma once

#include <map>
#include <string>

namespace torvane {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // Empty when there is none.
    virtual std::string Get(const std::string& name) { return secrets[name]; }
    virtual void Set(const std::string& name, const std::string& secret) { secrets[name] = secret; }

private:
    std::map<std::string, std::string> secrets;
};

// Also keeps them in the desktop's keyring, when one can be reached.
class KeyringCredentialStore : public CredentialStore {
public:
    // `installation` keeps apart the secrets of two data folders of one user.
    explicit KeyringCredentialStore(std::string installation) : installation(std::move(installation)) {}

    std::string Get(const std::string& name) override;
    void Set(const std::string& name, const std::string& secret) override;

private:
    std::string installation;
};

}  // namespace torvane
