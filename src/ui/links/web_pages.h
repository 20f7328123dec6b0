// The maker's web pages that the game links to.
#pragma once

#include <string>

#include "platform/services/device/build_settings.h"

namespace torvane {

inline constexpr const char* kPrivacyPolicyPage = "privacy-policy/";
inline constexpr const char* kTermsOfServicePage = "terms-of-service-torvane/";
inline constexpr const char* kDeleteAccountPage = "delete-account";

inline std::string WebPageUrl(const char* page) {
    return BuildSettings::Instance().webSiteUrl + '/' + page;
}

}  // namespace torvane
