// The version, addresses and keys of this build, from assets/config/build.json. The game owns them as a service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace torvane {

// The third dot-separated part of a version text, which counts the releases: 270 for "1.0.270".
std::optional<int> VersionNumber(std::string_view version);

// Whether a key has the length and the characters that its service expects.
bool IsHexKey(std::string_view key, std::size_t length);
bool IsAlphanumericKey(std::string_view key, std::size_t length);

struct BuildSettings {
    static constexpr const char* kFile = "config/build.json";

    static const BuildSettings& Instance();

    std::string version;
    std::string applicationId;

    std::string trackerApplicationId;
    std::string trackerClientKey;
    std::string attributionDeveloperKey;
    std::string backendTitleId;
    std::string adsApplicationKey;

    std::string remoteSettingsUrl;  // Empty: the replies bundled in assets/remote.
    std::string timeUrl;            // Any site that answers with a date header.
    std::string socialGraphUrl;     // Where profile pictures are served; empty when there are none.
    std::string linkDomain;
    std::string linkTemplateId;
    std::string webSiteUrl;        // Of the privacy policy, the terms of service and the account deletion.
    std::string promotionFeedUrl;  // Empty: there is none.

    // What the consent service's stand-in says of the player's country.
    bool consentRulesApply = false;
    // Opens the debug panel: S is a tap on the settings' sound icon, V one on the vibration icon.
    std::string debugPanelTaps;

    JSON_FIELDS(version, applicationId, trackerApplicationId, trackerClientKey, attributionDeveloperKey, backendTitleId,
                adsApplicationKey, remoteSettingsUrl, timeUrl, socialGraphUrl, linkDomain, linkTemplateId, webSiteUrl,
                promotionFeedUrl, consentRulesApply, debugPanelTaps)
    void Validate(const JsonArchive& json) const {
        json.Require(VersionNumber(version).has_value(), "version needs three parts, the third a whole number");
        json.Require(debugPanelTaps.find_first_not_of("SV") == std::string::npos,
                     "debugPanelTaps may hold only S and V");
        json.Require(IsHexKey(trackerApplicationId, 32), "trackerApplicationId needs 32 hexadecimal digits");
        json.Require(IsAlphanumericKey(trackerClientKey, 20), "trackerClientKey needs 20 letters and digits");
        json.Require(IsAlphanumericKey(attributionDeveloperKey, 22),
                     "attributionDeveloperKey needs 22 letters and digits");
        json.Require(IsHexKey(backendTitleId, 5), "backendTitleId needs 5 hexadecimal digits");
        json.Require(IsHexKey(adsApplicationKey, 8), "adsApplicationKey needs 8 hexadecimal digits");
    }
};

}  // namespace torvane
