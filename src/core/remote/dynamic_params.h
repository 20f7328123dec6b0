// What the game tells the remote-settings service about itself, so that the reply can depend on the version.
#pragma once

#include <string>

#include "platform/json/json.h"

namespace torvane {

struct DynamicParams {
    static DynamicParams OfThisInstallation();

    std::string applicationVersion;
    int applicationNumber = 0;
    std::string originalVersion;
    int originalNumber = 0;

    JSON_FIELDS(applicationVersion, applicationNumber, originalVersion, originalNumber)
};

}  // namespace torvane
