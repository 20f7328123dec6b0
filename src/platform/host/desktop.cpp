/*
 * Lets only web addresses through to the browser, announces those it accepted, and leaves the real
 * clipboard to SDL.
 */
#include "platform/host/desktop.h"

#include <SDL.h>

#include "platform/runtime/log.h"
#include "platform/runtime/registry.h"

namespace torvane {

Desktop& Desktop::Instance() {
    return PerGame<Desktop>();
}

bool Desktop::OpenUrl(const std::string& url) {
    // Unsigned bytes let UTF-8 above 0x7F pass; as signed chars they would be negative and count
    // as below a space.
    const bool isWebAddress = (url.starts_with("https://") || url.starts_with("http://")) &&
                              std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
    if (!isWebAddress || !Browse(url)) {
        LogWarning("Cannot open {}", url);
        return false;
    }
    urlOpened.Raise(url);
    return true;
}

void SystemDesktop::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SystemDesktop::Clipboard() const {
    // SDL allocates the text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SystemDesktop::Browse(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace torvane
