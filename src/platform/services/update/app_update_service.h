// The app store's in-app update. The game owns one as a service.
#pragma once

#include <functional>

namespace torvane {

class Owner;

struct AppUpdateInfo {
    bool succeeded = false;
    bool updateAvailable = false;
};

// A flexible update can be put off; an immediate one must be taken to play on.
enum class AppUpdateFlow { Flexible, Immediate };

class AppUpdateService {
public:
    virtual ~AppUpdateService() = default;

    // Answers on a later frame, unless the owner has ended.
    virtual void GetUpdateInfo(const Owner& owner, std::function<void(const AppUpdateInfo&)> done) = 0;
    virtual void StartUpdate(AppUpdateFlow flow) = 0;
};

}  // namespace torvane
