// Asks the remote-settings service, once at the start, whether this version must be updated. A component of the first
// scene.
#pragma once

#include <optional>
#include <string>

#include "platform/json/json.h"
#include "platform/runtime/node.h"
#include "platform/runtime/registry.h"

namespace torvane {

class Tracker;

struct VersionInfo {
    bool forceUpdate = false;
    std::string storeVersion;
    std::string versionDescription;

    JSON_FIELDS(forceUpdate, storeVersion, versionDescription)
};

class VersionHandler : public Component, public Singleton<VersionHandler> {
public:
    void FetchVersionInfo(Tracker& tracker);

    // With nothing when the request failed or the reply holds no record.
    Event<const std::optional<VersionInfo>&> fetchingVersionDataCompleted;
};

}  // namespace torvane
