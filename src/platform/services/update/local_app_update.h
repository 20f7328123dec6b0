// The stand-in of the store's in-app update. Its store sells whichever version the remote version record names, and
// "installing" only remembers that version as taken. The game owns it as a service.
#pragma once

#include <string>

#include "platform/runtime/owner.h"
#include "platform/services/update/app_update_service.h"

namespace torvane {

class LocalTracker;

class LocalAppUpdate : public AppUpdateService, private Owner {
public:
    explicit LocalAppUpdate(LocalTracker& tracker);

    void GetUpdateInfo(const Owner& owner, std::function<void(const AppUpdateInfo&)> done) override;
    void StartUpdate(AppUpdateFlow flow) override;

    bool unreachable = false;

private:
    std::string storeVersion;
};

}  // namespace torvane
