// What the attribution service knows of where this player came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace torvane {

// The fields are named as the service names its keys. It sends many more, which the game has no use for.
struct ConversionData {
    static std::optional<ConversionData> CreateFromJSON(std::string_view text) {
        return FromJson<ConversionData>(text);
    }

    std::string retargeting_conversion_type = "none";
    std::string af_sub1;  // The backend id of the player who sent the invitation.
    bool is_first_launch = false;
    std::string media_source;
    std::string campaign;
    std::string af_status;
    std::string referrerPlayFabId;

    JSON_FIELDS(retargeting_conversion_type, af_sub1, is_first_launch, media_source, campaign, af_status,
                referrerPlayFabId)
};

}  // namespace torvane
