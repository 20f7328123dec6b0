#include "platform/services/accounts/credential_store.h"

#include <libsecret/secret.h>

#include "platform/runtime/log.h"

namespace torvane {
namespace {

const SecretSchema kSchema = {
    "com.quillmark.torvane.Credential",
    SECRET_SCHEMA_NONE,
    {{"installation", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

void LogAndFree(GError* error) {
    if (!error) return;
    LogWarning("The keyring cannot be used, so sign-ins last for this run only: {}", error->message);
    g_error_free(error);
}

}  // namespace

std::string KeyringCredentialStore::Get(const std::string& name) {
    std::string secret = CredentialStore::Get(name);
    if (!secret.empty()) return secret;

    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, &error, "installation", installation.c_str(), "name",
                                               name.c_str(), nullptr);
    LogAndFree(error);
    if (found) secret = found;
    secret_password_free(found);
    return secret;
}

void KeyringCredentialStore::Set(const std::string& name, const std::string& secret) {
    CredentialStore::Set(name, secret);
    GError* error = nullptr;
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Torvane sign-in", secret.c_str(), nullptr, &error,
                               "installation", installation.c_str(), "name", name.c_str(), nullptr);
    LogAndFree(error);
}

}  // namespace torvane
