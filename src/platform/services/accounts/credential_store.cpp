#include "platform/services/accounts/credential_store.h"

#include <optional>

#include <libsecret/secret.h>

#include "platform/host/shared_library.h"
#include "platform/runtime/log.h"

namespace torvane {
namespace {

const SecretSchema kSchema = {
    "com.quillmark.torvane.Credential",
    SECRET_SCHEMA_NONE,
    {{"installation", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Loaded with the first token that is read or kept, since the game starts without one.
struct Keyring {
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    // Null when the library cannot be used, which is said once.
    static const Keyring* Get() {
        static const std::optional<Keyring> keyring = Load();
        return keyring ? &*keyring : nullptr;
    }

private:
    static std::optional<Keyring> Load() {
        SharedLibrary library("libsecret-1.so.0");
        Keyring keyring;
        if (library.Find(keyring.lookup, "secret_password_lookup_sync") &&
            library.Find(keyring.store, "secret_password_store_sync") &&
            library.Find(keyring.free, "secret_password_free") && library.Find(keyring.freeError, "g_error_free")) {
            return keyring;
        }
        LogWarning("The keyring cannot be used, so sign-ins last for this run only: {}", library.Problem());
        return std::nullopt;
    }
};

void LogAndFree(const Keyring& keyring, GError* error) {
    if (!error) return;
    LogWarning("The keyring cannot be used, so sign-ins last for this run only: {}", error->message);
    keyring.freeError(error);
}

}  // namespace

std::string KeyringCredentialStore::Get(const std::string& name) {
    std::string secret = CredentialStore::Get(name);
    const Keyring* keyring = Keyring::Get();
    if (!secret.empty() || !keyring) return secret;

    GError* error = nullptr;
    gchar* found =
        keyring->lookup(&kSchema, nullptr, &error, "installation", installation.c_str(), "name", name.c_str(), nullptr);
    LogAndFree(*keyring, error);
    if (found) secret = found;
    keyring->free(found);
    return secret;
}

void KeyringCredentialStore::Set(const std::string& name, const std::string& secret) {
    CredentialStore::Set(name, secret);
    const Keyring* keyring = Keyring::Get();
    if (!keyring) return;
    GError* error = nullptr;
    keyring->store(&kSchema, SECRET_COLLECTION_DEFAULT, "Torvane sign-in", secret.c_str(), nullptr, &error,
                   "installation", installation.c_str(), "name", name.c_str(), nullptr);
    LogAndFree(*keyring, error);
}

}  // namespace torvane
