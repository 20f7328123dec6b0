/*
 * Keeps tokens in memory and also, where libsecret can be loaded, in the desktop's keyring. A read
 * turns to the keyring only when memory has nothing under the name, while a write goes to both.
 * When the library is absent or a call fails, the copy in memory still serves this run.
 */
#include "platform/services/accounts/credential_store.h"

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
    static constexpr const char* kLibrary = "libsecret-1.so.0";
    static constexpr const char* kUnusable = "The keyring cannot be used, so sign-ins last for this run only";

    // The types come from the header through decltype, which calls nothing, so the functions need
    // no linking and are found by name at run time.
    decltype(&secret_password_lookup_sync) lookup = nullptr;
    decltype(&secret_password_store_sync) store = nullptr;
    decltype(&secret_password_free) free = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    bool FindIn(SharedLibrary& library) {
        return library.Find(lookup, "secret_password_lookup_sync") &&
               library.Find(store, "secret_password_store_sync") && library.Find(free, "secret_password_free") &&
               library.Find(freeError, "g_error_free");
    }
};

void LogAndFree(const Keyring& keyring, GError* error) {
    if (!error) return;
    LogWarning("{}: {}", Keyring::kUnusable, error->message);
    keyring.freeError(error);
}

}  // namespace

std::string KeyringCredentialStore::Get(const std::string& name) {
    std::string secret = CredentialStore::Get(name);
    const Keyring* keyring = SharedLibrary::LoadOnce<Keyring>();
    if (!secret.empty() || !keyring) return secret;

    // Null without an error means that nothing is stored under this name. What is found is not
    // copied into memory, so the next read asks the keyring again.
    GError* error = nullptr;
    gchar* found =
        keyring->lookup(&kSchema, nullptr, &error, "installation", installation.c_str(), "name", name.c_str(), nullptr);
    LogAndFree(*keyring, error);
    if (found) secret = found;
    // The text is libsecret's to free, with its own function, once it has been copied. Null is
    // accepted.
    keyring->free(found);
    return secret;
}

void KeyringCredentialStore::Set(const std::string& name, const std::string& secret) {
    CredentialStore::Set(name, secret);
    const Keyring* keyring = SharedLibrary::LoadOnce<Keyring>();
    if (!keyring) return;
    GError* error = nullptr;
    keyring->store(&kSchema, SECRET_COLLECTION_DEFAULT, "Torvane sign-in", secret.c_str(), nullptr, &error,
                   "installation", installation.c_str(), "name", name.c_str(), nullptr);
    LogAndFree(*keyring, error);
}

}  // namespace torvane
