// The device's share sheet. The game owns one as a service.
#pragma once

#include <functional>
#include <string>

#include "platform/json/json.h"

namespace torvane {

class Owner;

enum class ShareResult { Shared, NotShared };
JSON_ENUM(ShareResult, Shared, NotShared)

struct SharedLink {
    std::string title, text, url;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // Answers once, unless the owner has ended by then.
    virtual void Share(const Owner& owner, const SharedLink& link, std::function<void(ShareResult)> done) = 0;
};

// The stand-in: a test sheet that copies the link to the clipboard.
class LocalShareSheet : public ShareSheet {
public:
    void Share(const Owner& owner, const SharedLink& link, std::function<void(ShareResult)> done) override;
};

}  // namespace torvane
