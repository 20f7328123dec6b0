// The clipboard and the web browser. The running game owns it. Unless the real one is provided, as only the game in a
// window does, nothing leaves the process.
#pragma once

#include <string>

#include "platform/runtime/event.h"

namespace torvane {

class Desktop {
public:
    static Desktop& Instance();
    virtual ~Desktop() = default;

    virtual void SetClipboard(const std::string& text) { clipboard = text; }
    virtual std::string Clipboard() const { return clipboard; }
    // Refuses all but http and https addresses.
    bool OpenUrl(const std::string& url);

    Event<const std::string&> urlOpened;

private:
    virtual bool Browse(const std::string&) { return true; }

    std::string clipboard;
};

// Needs a Display.
class SystemDesktop : public Desktop {
public:
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() const override;

private:
    bool Browse(const std::string& url) override;
};

}  // namespace torvane
