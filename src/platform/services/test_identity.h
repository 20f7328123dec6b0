// The ids and tokens that the stand-in services hand to one another. They protect nothing: a test account belongs to
// whoever types its name.
#pragma once

#include <string>
#include <string_view>

namespace torvane {

inline constexpr std::string_view kSocialIssuer = "social";
inline constexpr std::string_view kPlatformIssuer = "platform";
inline constexpr std::string_view kPushIssuer = "push";

// Sixteen hexadecimal digits that depend on the text alone.
std::string Digest(std::string_view text);

std::string IssueTestToken(std::string_view issuer, std::string_view subject);
// Whom the token was issued to; empty when it is not one of this issuer's.
std::string TestTokenSubject(std::string_view issuer, std::string_view token);

}  // namespace torvane
