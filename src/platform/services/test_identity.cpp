#include "platform/services/test_identity.h"

#include <cstdint>

#include <fmt/format.h>

namespace torvane {

// FNV-1a, stirred once more so that similar texts do not get similar digits. std::hash may differ between builds.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    hash = (hash ^ (hash >> 32)) * 0x9E3779B97F4A7C15;
    return fmt::format("{:016X}", hash);
}

std::string IssueTestToken(std::string_view issuer, std::string_view subject) {
    return fmt::format("test-{}-token.{}", issuer, subject);
}

std::string TestTokenSubject(std::string_view issuer, std::string_view token) {
    const std::string prefix = IssueTestToken(issuer, "");
    return token.starts_with(prefix) ? std::string(token.substr(prefix.size())) : std::string();
}

}  // namespace torvane
